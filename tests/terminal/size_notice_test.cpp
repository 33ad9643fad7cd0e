// The notice for a terminal that is too small.
#include "platform/terminal/size_notice.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

// The lines that sizeNotice gives are compared for a terminal wide enough for one line and for a
// narrow one. Sizes go in as rows, columns but are worded as columns x rows.
TEST(SizeNotice, SaysWhatIsNeededAndWhatThereIsOnOneLineWhenItFits) {
    EXPECT_EQ(
        sizeNotice({25, 80}, {24, 79}),
        std::vector<std::string>{"Please make the terminal at least 80 x 25: it is now 79 x 24"});
}

TEST(SizeNotice, WrapsAtWordsToANarrowTerminal) {
    const auto lines = sizeNotice({25, 80}, {10, 20});
    // "Please make the terminal" would be 24 characters, so the line breaks before "terminal".
    const std::vector<std::string> expected{"Please make the", "terminal at least",
                                            "80 x 25: it is now", "20 x 10"};
    EXPECT_EQ(lines, expected);
    for (const auto& line : lines) EXPECT_LE(line.size(), 20u);
}

} // namespace
} // namespace platform::terminal
