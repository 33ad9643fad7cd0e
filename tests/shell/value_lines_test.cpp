#include "shell/value_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace shell {
namespace {

// The text in a file of its own, open for reading from its start.
class TextFile {
  public:
    explicit TextFile(const std::string& text) : file_(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fflush(file_);
        ::lseek(fd(), 0, SEEK_SET);
    }
    ~TextFile() { std::fclose(file_); }
    int fd() const { return fileno(file_); }

  private:
    std::FILE* file_;
};

struct Read {
    std::vector<std::string> texts;
    std::vector<long> numbers;
    std::vector<bool> tooLong;
    int reads = 0;
};

Read readAll(const std::string& text) {
    TextFile file(text);
    Read read;
    ValueLines lines(file.fd(), [&read] { ++read.reads; });
    ValueLine line;
    while (lines.next(line)) {
        read.texts.emplace_back(line.text);
        read.numbers.push_back(line.number);
        read.tooLong.push_back(line.tooLong);
    }
    return read;
}

TEST(ValueLines, SkipsBlankAndCommentLinesAndCountsEveryLine) {
    const Read read = readAll("# logger 7\n250\n\n  \t\n  # note\n-5.5\r\n1,5\nlast");
    EXPECT_EQ(read.texts, (std::vector<std::string>{"250", "-5.5\r", "1,5", "last"}));
    EXPECT_EQ(read.numbers, (std::vector<long>{2, 6, 7, 8}));
}

TEST(ValueLines, LinesAcrossManyBufferFillsArriveWhole) {
    std::string text;
    for (int i = 0; i < 30000; ++i) text += std::to_string(i * 7) + ".25\n";
    const Read read = readAll(text);
    ASSERT_EQ(read.texts.size(), 30000u);
    for (int i = 0; i < 30000; i += 997)
        EXPECT_EQ(read.texts[static_cast<std::size_t>(i)], std::to_string(i * 7) + ".25");
    EXPECT_EQ(read.reads, 0); // a file has its next bytes ready: no read of it waits
}

// A slow source: each line comes only after the reader has found the pipe empty and said so,
// and the source ends after the third.
TEST(ValueLines, TheCallerHearsBeforeAReadThatWaits) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ASSERT_EQ(::write(pipeEnds[1], "1\n", 2), 2);
    int announced = 0;
    ValueLines lines(pipeEnds[0], [&] {
        ++announced;
        const std::string next = std::to_string(announced + 1) + "\n";
        if (announced < 3) {
            ASSERT_EQ(::write(pipeEnds[1], next.data(), next.size()), 2);
        } else {
            ::close(pipeEnds[1]);
        }
    });
    std::vector<std::string> texts;
    for (ValueLine line; lines.next(line);) texts.emplace_back(line.text);
    ::close(pipeEnds[0]);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(announced, 3);
}

// A line longer than the buffer is given once, marked, and the next line keeps its number.
TEST(ValueLines, AnOverlongLineIsMarkedAndSkippedToItsEnd) {
    const Read read = readAll("1\n" + std::string(200000, '7') + "\n2\n" + std::string(70000, '8'));
    ASSERT_EQ(read.texts.size(), 4u);
    EXPECT_EQ(read.texts[0], "1");
    EXPECT_TRUE(read.tooLong[1]);
    EXPECT_EQ(read.texts[2], "2");
    EXPECT_EQ(read.numbers[2], 3);
    EXPECT_TRUE(read.tooLong[3]);
    EXPECT_EQ(read.numbers[3], 4);
}

TEST(ValueLines, PicksAFieldOfACsvOrBlankSeparatedLine) {
    struct Case {
        const char* line;
        int column;
        const char* field;
    };
    const Case cases[] = {
        {"2026-12-23 10:00, 250.5 ,ok", 2, "250.5"},
        {"a,\"12.5\",b", 2, "12.5"},
        {"a,,c", 2, ""},
        {"a,b", 3, ""},
        {"  10:00   250.5\t7", 2, "250.5"},
        {"  10:00   250.5\t7\r", 3, "7"},
        {"250", 1, "250"},
        {"250", 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(pickField(c.line, c.column), c.field) << c.line;
}

} // namespace
} // namespace shell
