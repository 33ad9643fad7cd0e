// Every help page and printable help file holds only characters the screen can show: read the
// way TYPE and COPY read them, each line turned back into UTF-8 from code page 437 is the line
// as written. A character code page 437 lacks would show as "?", a control character as a glyph.
#include "platform/cp437.h"
#include "platform/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> helpFiles() {
    std::vector<fs::path> files;
    for (const char* folder : {VOLTEX_HELP_DIR, OHMTRAK_HELP_DIR, HOROLUX_HELP_DIR}) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HelpTexts, EveryCharacterHasAGlyphOnTheScreen) {
    const auto files = helpFiles();
    ASSERT_GE(files.size(), 3u) << "the help folders were not found";
    for (const fs::path& file : files) {
        const std::string written = bytesOf(file);
        EXPECT_TRUE(isValidUtf8(written)) << file.filename() << " is not UTF-8";
        const auto shown = readTextAsCp437(file);
        ASSERT_TRUE(shown) << file;
        const auto shownLines = splitLines(*shown);
        const auto writtenLines = splitLines(written);
        ASSERT_EQ(shownLines.size(), writtenLines.size()) << file.filename();
        for (std::size_t i = 0; i < shownLines.size(); ++i) {
            EXPECT_EQ(cp437ToUtf8(shownLines[i]), writtenLines[i])
                << file.filename() << " line " << i + 1;
        }
    }
}

} // namespace
} // namespace platform
