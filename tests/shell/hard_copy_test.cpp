// The error handler: the printer dialog with retry and Esc, and the fatal "Error No.".
#include "shell_fixture.h"

namespace shell::test {
namespace {

const char* const dialog[] = {
    "Your printer is not responding as it should.",
    "Please check the paper,connections etc and ensure that it is ON LINE.",
    "Press R to try again, or Esc to return to main menu."};

// Rows that show the text (the dialog starts wherever the cursor was).
int rowsShowing(const ShellHarness& h, const std::string& text) {
    // A row counts once, however often it holds the text; two dialogs on the screen give 2 for
    // each line.
    int count = 0;
    for (int r = 1; r <= 25; ++r) count += h.row(r).find(text) != std::string::npos ? 1 : 0;
    return count;
}

// Hard copy on, printer off line, a manual calculation of one value.
void manualWithFailingPrinter(ShellHarness& h, int failures) {
    h.shell.state.hardCopy = true;
    h.headless.printer.failNext(failures);
    h.type("3\r");
}

TEST(PrinterDialog, RetryCompletesThePieceAndTheCalculationGoesOn) {
    ShellHarness reference;
    reference.shell.state.hardCopy = true;
    reference.type("3\r");
    reference.line("25");
    reference.line("");
    reference.runMenu();

    for (const char retry : {'R', 'r'}) {
        ShellHarness h;
        manualWithFailingPrinter(h, 1);
        h.key(platform::Key::character(retry));
        h.line("25");
        h.line("");
        h.runMenu();
        // One failed attempt means the first retry went through; a piece lost or sent twice would
        // show in the paper, not here.
        EXPECT_EQ(h.headless.printer.failures(), 1);
        EXPECT_EQ(h.paper(), reference.paper()) << "nothing lost or doubled";
        EXPECT_EQ(h.values, std::vector<double>{25});
    }
}

TEST(PrinterDialog, ShowsTheThreeLinesAndOtherKeysRepeatThem) {
    ShellHarness h;
    manualWithFailingPrinter(h, 1);
    // A space is neither R nor Esc, so the dialog is written a second time.
    h.type(" ");
    h.runMenu();
    for (const char* line : dialog) EXPECT_EQ(rowsShowing(h, line), 2) << line;
}

// Every kind of printer fault opens it; the reason, when there is one, is its fourth line.
TEST(PrinterDialog, EveryPrinterErrorOpensItWithItsReasonBelow) {
    using platform::PrinterError;
    const std::pair<PrinterError, const char*> cases[] = {
        {PrinterError::DeviceTimeout, "|lp: the command takes nothing"},
        {PrinterError::DeviceFault, ""},
        {PrinterError::OutOfPaper, "lpt1.txt: Disk full"},
        {PrinterError::DeviceIoError, "/dev/usb/lp0: Input/output error"},
        {PrinterError::DeviceUnavailable, "spool/lpt1.txt: No such file or directory"}};
    for (const auto& [error, reason] : cases) {
        ShellHarness h;
        h.shell.state.hardCopy = true;
        h.headless.printer.failNext(1, {error, reason});
        h.type("3\r");
        h.runMenu();
        // The cursor rests on the row under the dialog, so with a reason row - 4 holds the first
        // line and row - 1 the reason; without one they are row - 3 and the last fixed line.
        const int row = h.shell.console.cursorRow();
        EXPECT_EQ(rowsShowing(h, dialog[0]), 1) << reason;
        const int lines = *reason ? 4 : 3;
        // The first line may begin in mid-row, hence find; the last must begin at column 1, hence
        // rfind at position 0.
        EXPECT_NE(h.row(row - lines).find(dialog[0]), std::string::npos) << reason;
        EXPECT_EQ(h.row(row - 1).rfind(*reason ? reason : dialog[2], 0), 0u) << h.row(row - 1);
    }
}

TEST(PrinterDialog, EscReturnsToTheMainMenuWithHardCopyStillOn) {
    ShellHarness h;
    manualWithFailingPrinter(h, 3);
    // Esc at the first failure is enough; the other two queued failures are not needed to leave.
    h.esc();
    h.runMenu();
    EXPECT_EQ(h.shell.state.currentOption, 1);
    EXPECT_EQ(h.text(15, 46, 8), "enabled ");
    EXPECT_EQ(h.text(23, 14, 12), "Display Help");
    EXPECT_EQ(h.shell.state.lastKey, platform::Key{});
    EXPECT_EQ(h.banners, 2);
    EXPECT_TRUE(h.values.empty()); // the calculation was abandoned
}

TEST(PrinterDialog, FailureInsideTheWarningColours) {
    ShellHarness h;
    h.shell.state.hardCopy = true;
    h.headless.console.moveCursor(3, 1);
    h.headless.printer.failNext(1);
    // The key is queued first because the warning call itself waits for it at the dialog.
    h.type("R");
    printOutOfRangeWarning(h.shell);
    // The warning is 25 characters long from column 1, so the dialog starts at column 26.
    EXPECT_EQ(h.text(3, 26, 4), "Your");                  // right after the warning on the screen
    EXPECT_EQ(h.cell(3, 26).fg, blinking(Colour::Black)); // the dialog in the colours in effect
    EXPECT_EQ(h.cell(4, 1).bg, Colour::White);
    // The paper holds the warning once: the dialog goes to the screen only, and the retry does not
    // repeat the text.
    EXPECT_EQ(h.paper(), " Warning (out of range)! ");
    EXPECT_EQ(h.headless.console.foreground(), Colour::LightGrey);
    EXPECT_EQ(h.headless.console.background(), Colour::Black);
}

TEST(FatalError, ShowsTheNumberAndEndsAfterEsc) {
    ShellHarness h;
    h.headless.console.moveCursor(5, 1);
    h.type("xq");
    h.esc();
    // Caught by hand rather than with EXPECT_THROW so that the exit status can be read; FAIL
    // covers a normal return.
    try {
        h.headless.console.raiseError(platform::NumberedError{5});
        FAIL() << "the program should end";
    } catch (const platform::ProgramExit& e) {
        EXPECT_NE(e.status, 0);
    }
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(h.row(r), std::string(80, ' '));
}

TEST(FatalError, WaitsForEscOnly) {
    ShellHarness h;
    h.headless.console.moveCursor(5, 1);
    h.type("xq\r");
    // With no Esc queued the handler runs out of keys, which proves that x, q and Return did not
    // end the wait.
    EXPECT_THROW(h.headless.console.raiseError(platform::NumberedError{5}),
                 platform::KeysExhausted);
    EXPECT_EQ(h.text(5, 1, 12), "Error No. 5 ");
}

} // namespace
} // namespace shell::test
