#include "testing/headless.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PrinterCalls, PiecesAndColumn) {
    HeadlessConsole h;
    h.console.printer().text("Type K");
    EXPECT_EQ(h.console.printer().column(), 7);
    h.console.printer().tab(20);
    // "Type K" leaves column 7, so tab(20) sends 13 spaces. The number takes five characters with
    // its trailing space and leads to column 25, which is why tab(10) needs a new line first.
    h.console.printer().number(-1.5);
    h.console.printer().tab(10); // past column 10: a line end, then spaces
    h.console.printer().text("x");
    h.console.printer().tab(11); // already there: nothing
    h.console.printer().newLine();
    h.console.printer().line("end");
    const std::vector<std::string> expected = {
        "Type K", std::string(13, ' '), "-1.5 ", std::string("\n").append(9, ' '), "x", "\n",
        "end\n"};
    EXPECT_EQ(h.printer.pieces(), expected);
    EXPECT_EQ(h.console.printer().column(), 1);
}

TEST(PrinterCalls, ColumnAfterATextWithALineEnd) {
    HeadlessConsole h;
    h.console.printer().text("abc\nde");
    EXPECT_EQ(h.console.printer().column(), 3);
}

TEST(PrinterCalls, StartRowEndsOnlyARowLeftOpen) {
    HeadlessConsole h;
    h.console.printer().startRow(); // at column 1: nothing
    h.console.printer().text("  +100.00C");
    h.console.printer().startRow();
    h.console.printer().startRow();
    h.console.printer().line("heading");
    EXPECT_EQ(h.printer.text(), "  +100.00C\nheading\n");
    h.console.printer().tab(20); // spaces alone leave the row open too
    h.console.printer().startRow();
    EXPECT_EQ(h.console.printer().column(), 1);
    EXPECT_EQ(h.printer.pieces().back(), "\n");
}

TEST(ErrorHandler, RetryCompletesThePiece) {
    HeadlessConsole h;
    std::vector<RunTimeError> seen;
    h.console.registerErrorHandler(
        [&](ConsoleServices&, const RunTimeError& error) { seen.push_back(error); });
    h.console.printer().text("one ");
    const PrinterFault full{PrinterError::OutOfPaper, "out.txt: Disk full"};
    // Both failures hit the same piece: the handler sees two equal errors, and the third try
    // prints "two " once.
    h.printer.failNext(2, full);
    h.console.printer().text("two ");
    h.console.printer().newLine();
    EXPECT_EQ(seen, (std::vector<RunTimeError>{full, full}));
    EXPECT_EQ(h.printer.text(), "one two \n");
    EXPECT_EQ(h.console.printer().column(), 1);
}

struct BackToMenu {};

TEST(ErrorHandler, AThrowingHandlerUnwindsAndLeavesTheColumn) {
    HeadlessConsole h;
    int calls = 0;
    h.console.registerErrorHandler([&](ConsoleServices&, const RunTimeError&) {
        ++calls;
        throw BackToMenu{};
    });
    h.console.printer().text("ab");
    h.printer.failNext(1, {PrinterError::DeviceUnavailable, {}});
    EXPECT_THROW(h.console.printer().text("cd"), BackToMenu);
    EXPECT_EQ(calls, 1);
    // The column still follows "ab", because "cd" never reached the paper.
    EXPECT_EQ(h.console.printer().column(), 3);
    EXPECT_EQ(h.printer.text(), "ab");
}

TEST(ErrorHandler, WithoutAHandlerTheProgramEnds) {
    HeadlessConsole h;
    h.printer.failNext(1);
    // Caught by hand instead of with EXPECT_THROW, so that the status and signal inside the
    // exception can be checked.
    try {
        h.console.printer().text("x");
        ADD_FAILURE() << "no exit";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.status, 1);
        EXPECT_EQ(exit.signal, 0);
    }
}

TEST(ErrorHandler, RaiseErrorRunsTheHandler) {
    HeadlessConsole h;
    int got = 0;
    h.console.registerErrorHandler([&](ConsoleServices&, const RunTimeError& error) {
        // std::get throws if the error is of another kind, so a wrong kind fails the test too.
        got = std::get<NumberedError>(error).number;
    });
    h.console.raiseError(NumberedError{57});
    EXPECT_EQ(got, 57);
}

} // namespace
} // namespace platform
