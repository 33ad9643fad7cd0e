/*
 * Checks what a PrinterDestination delivers to real files, links, devices, FIFOs and commands, and
 * which error it reports when it cannot. Pieces go in through write, and flush sends the finished
 * rows on. Rows that failed are kept, so a further flush is the retry, until abandon gives them
 * up; the destructor ends a row left open in a file. Several tests change state of the whole
 * process, such as the environment, the current folder, the file size limit or a signal, and put
 * it back afterwards.
 */
#include "platform/printer_destination.h"
#include "platform/real_clock.h"
#include "test_support.h"
#include "testing/headless.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

using support::contents;
using support::ScopedEnvironment;
using PrinterFolder = support::ScratchFolder;

// What a printer call gave, readable in a failed check: "sent", or the kind and the reason.
std::string outcome(const PrinterResult& result) {
    // A PrinterResult holds an error, so an empty one is success. Read conditions on it with care:
    // `if (result)` and ASSERT_TRUE(result) mean that the call failed.
    if (!result) return "sent";
    switch (result->error) {
    case PrinterError::DeviceTimeout:
        return "timeout, " + result->reason;
    case PrinterError::DeviceFault:
        return "fault, " + result->reason;
    case PrinterError::OutOfPaper:
        return "out of paper, " + result->reason;
    case PrinterError::DeviceIoError:
        return "I/O error, " + result->reason;
    case PrinterError::DeviceUnavailable:
        return "unavailable, " + result->reason;
    }
    return "?";
}
const std::string sent = "sent";

TEST_F(PrinterFolder, FileGetsUtf8PiecesInOrderAndIsAppendedTo) {
    const fs::path file = root_ / "out.txt";
    std::ofstream(file) << "earlier\n";
    PrinterDestination printer(file.string());
    // The literal is split because a hex escape takes in all hex digits that follow, and the C of
    // "°C" is one. The byte 0xF8 is the degree sign in code page 437 and 0xEA is the omega; a file
    // gets both as UTF-8.
    EXPECT_EQ(outcome(printer.write("25 \xF8"
                                    "C ")),
              sent);
    EXPECT_EQ(outcome(printer.write("100 \xEA\n")), sent);
    EXPECT_EQ(contents(file), "earlier\n") << "rows are held until the next frame";
    EXPECT_EQ(outcome(printer.flush()), sent);
    EXPECT_EQ(contents(file), "earlier\n25 \u00B0C 100 \u03A9\n");
}

TEST_F(PrinterFolder, AMissingFolderIsUnavailableAndARetryAfterCreatingItCompletes) {
    const fs::path file = root_ / "spool" / "lpt1.txt";
    const ScopedEnvironment lpt1("LPT1", file.c_str());
    HeadlessConsole h;
    const auto destination = makePrinterDestination();
    // A second console is built on the grid, keys and clock of the headless one, but with the real
    // destination, so its errors come from the file system.
    ConsoleServices console(h.grid, h.keys, *destination, h.clock, ".");
    std::vector<std::string> errors;
    console.registerErrorHandler([&](ConsoleServices&, const RunTimeError& error) {
        errors.push_back(outcome(std::get<PrinterFault>(error)));
        // Returning from the handler means a retry. The first two tries fail, the folder exists
        // from the second failure on, and the third try goes through, so exactly two errors are
        // expected.
        if (errors.size() == 2) fs::create_directories(file.parent_path()); // the user fixes it
    });
    console.printer().text("one");
    console.printer().tab(10);
    console.printer().line("two");
    console.printer().newLine();
    console.present(); // the screen is shown after the paper has the rows
    const std::string missing = "unavailable, " + file.string() + ": No such file or directory";
    EXPECT_EQ(errors, (std::vector<std::string>{missing, missing}));
    EXPECT_EQ(contents(file), "one      two\n\n");
}

TEST_F(PrinterFolder, AFolderRemovedWhileOpenIsAMissingDevice) {
    const fs::path file = root_ / "spool" / "out.txt";
    fs::create_directories(file.parent_path());
    PrinterDestination printer(file.string());
    ASSERT_EQ(outcome(printer.write("one\n")), sent);
    ASSERT_EQ(outcome(printer.flush()), sent);
    fs::remove_all(file.parent_path());
    // Writing through a descriptor to a removed file still succeeds on POSIX systems, and the rows
    // would vanish unnoticed. The destination therefore has to notice that the path no longer
    // leads to the file it opened.
    EXPECT_EQ(outcome(printer.write("two\n")), sent);
    EXPECT_EQ(outcome(printer.flush()),
              "unavailable, " + file.string() + ": moved or removed while printing");
    // The destination may create the file but not its folder, so the next flush fails with the
    // plain system reason.
    EXPECT_FALSE(fs::exists(file.parent_path()));
    EXPECT_EQ(outcome(printer.flush()),
              "unavailable, " + file.string() + ": No such file or directory");
    fs::create_directories(file.parent_path());
    EXPECT_EQ(outcome(printer.flush()), sent);
    EXPECT_EQ(contents(file), "one\ntwo\n") << "the row sent into the removed file is sent again";
}

// The folder goes in the middle of a row: the new file gets every row, none twice.
TEST_F(PrinterFolder, RowsAroundARemovedFolderGoWholeIntoTheNewFile) {
    const fs::path file = root_ / "spool" / "out.txt";
    fs::create_directories(file.parent_path());
    PrinterDestination printer(file.string());
    ASSERT_EQ(outcome(printer.write("one\n")), sent);
    ASSERT_EQ(outcome(printer.flush()), sent);
    ASSERT_EQ(outcome(printer.write("  +1.00C")), sent);
    fs::remove_all(file.parent_path());
    ASSERT_EQ(outcome(printer.write("    ")), sent);
    ASSERT_EQ(outcome(printer.write("+39.475\xe6V")), sent);
    ASSERT_EQ(outcome(printer.write("\n")), sent);
    EXPECT_EQ(outcome(printer.flush()),
              "unavailable, " + file.string() + ": moved or removed while printing");
    fs::create_directories(file.parent_path());
    EXPECT_EQ(outcome(printer.flush()), sent);
    EXPECT_EQ(outcome(printer.write("two\n")), sent);
    EXPECT_EQ(outcome(printer.flush()), sent);
    // "one" was flushed with success before the folder went, yet it is expected in the new file
    // too. A successful flush is thus no reason for the destination to forget a row at once.
    EXPECT_EQ(contents(file), "one\n  +1.00C    +39.475µV\ntwo\n");
}

// Only whole rows go out; a row left open at the end is ended, without a tab's spaces.
TEST_F(PrinterFolder, ARowLeftOpenIsEndedWithoutTheSpacesOfItsLastTab) {
    const fs::path file = root_ / "out.txt";
    {
        PrinterDestination printer(file.string());
        ASSERT_EQ(outcome(printer.write("a")), sent);
        ASSERT_EQ(outcome(printer.write("   ")), sent);
        ASSERT_EQ(outcome(printer.write("b")), sent);
        ASSERT_EQ(outcome(printer.flush()), sent);
        // The row has no line end yet, so even a successful flush leaves the file empty. The
        // destructor then writes "a   b" and a line end: the spaces between the texts stay, the
        // two after "b" are dropped.
        EXPECT_EQ(contents(file), "");
        ASSERT_EQ(outcome(printer.write("  ")), sent);
    }
    EXPECT_EQ(contents(file), "a   b\n");
}

// Replaces a symbolic link in one step, as a user re-pointing the printer would.
void pointLink(const fs::path& link, const fs::path& target) {
    const fs::path fresh = link.string() + ".new";
    // create_symlink fails if the name is taken, so a leftover from an earlier call has to go
    // first. The rename then replaces the old link at once, and there is no moment without a link.
    // The target need not exist yet.
    fs::remove(fresh);
    fs::create_symlink(target, fresh);
    fs::rename(fresh, link);
}

TEST_F(PrinterFolder, ALinkPointedElsewhereIsFollowedAtTheNextPiece) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const fs::path link = root_ / "lpt1";
    const fs::path file = root_ / "out.txt";
    pointLink(link, file);
    PrinterDestination printer(link.string());
    ASSERT_EQ(outcome(printer.write("one\n")), sent);
    ASSERT_EQ(outcome(printer.flush()), sent);
    // /dev/full accepts being opened but fails each write as a full disk does. The change of
    // target is reported once, and the next flush tries the new target.
    pointLink(link, "/dev/full");
    EXPECT_EQ(outcome(printer.write("two\n")), sent);
    EXPECT_EQ(outcome(printer.flush()),
              "unavailable, " + link.string() + ": now names another file than the one printed to")
        << "the new target is named first";
    EXPECT_EQ(outcome(printer.flush()), "out of paper, " + link.string() + ": Disk full");
    // Pointing back to the first file is not reported as a change, and "two", which /dev/full
    // refused, follows "one" there without a second "one".
    pointLink(link, file);
    EXPECT_EQ(outcome(printer.flush()), sent);
    EXPECT_EQ(contents(file), "one\ntwo\n");
}

TEST_F(PrinterFolder, ANotADirectoryPathIsAMissingDevice) {
    // A regular file stands where the path needs a folder, which gives ENOTDIR instead of ENOENT.
    std::ofstream(root_ / "plain") << "x";
    PrinterDestination printer((root_ / "plain" / "lpt1.txt").string());
    EXPECT_EQ(outcome(printer.write("x\n")), sent);
    EXPECT_EQ(outcome(printer.flush()),
              "unavailable, " + (root_ / "plain" / "lpt1.txt").string() + ": Not a directory");
}

TEST_F(PrinterFolder, AnUnwritableFileIsAFault) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the administrator";
    const fs::path file = root_ / "locked.txt";
    std::ofstream(file) << "";
    fs::permissions(file, fs::perms::owner_read);
    PrinterDestination printer(file.string());
    EXPECT_EQ(outcome(printer.write("x\n")), sent);
    EXPECT_EQ(outcome(printer.flush()), "fault, " + file.string() + ": Permission denied");
}

TEST_F(PrinterFolder, AFolderAsDestinationIsAFault) {
    PrinterDestination printer(root_.string());
    EXPECT_EQ(outcome(printer.write("x\n")), sent);
    EXPECT_EQ(outcome(printer.flush()), "fault, " + root_.string() + ": Is a directory");
}

// A pseudo-terminal stands in for a printer device: it is a character device.
TEST(PrinterDestination, DeviceGetsCodePage437WithCarriageReturns) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string device = ::ptsname(master);
    {
        // The test holds the slave side open itself to set raw mode before anything is printed.
        // Raw mode switches off output processing, so the carriage returns read at the master come
        // from the destination and not from the terminal driver.
        const int slave = ::open(device.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        termios modes{};
        ::tcgetattr(slave, &modes);
        ::cfmakeraw(&modes); // the bytes as sent, no line discipline
        ::tcsetattr(slave, TCSANOW, &modes);
        PrinterDestination printer(device);
        EXPECT_EQ(outcome(printer.write("25 \xF8"
                                        "C\n\xEA\n")),
                  sent);
        EXPECT_EQ(outcome(printer.flush()), sent);
        ::close(slave);
    }
    std::string got(64, '\0');
    const ssize_t n = ::read(master, got.data(), got.size());
    ::close(master);
    // A failed read gives -1, which would turn into a huge size in the cast below, so the test has
    // to stop here first.
    ASSERT_GT(n, 0);
    got.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(got, "25 \xF8"
                   "C\r\n\xEA\r\n");
}

TEST(PrinterDestination, AFullDeviceIsOutOfPaperEveryTime) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    PrinterDestination printer("/dev/full");
    EXPECT_EQ(outcome(printer.write("line\n")), sent);
    EXPECT_EQ(outcome(printer.flush()), "out of paper, /dev/full: Disk full");
    // The second flush has to fail like the first: a row that failed is kept, not dropped after
    // being reported.
    EXPECT_EQ(outcome(printer.flush()), "out of paper, /dev/full: Disk full");
}

TEST(PrinterDestination, ErrorsForSystemErrors) {
    using E = PrinterError;
    // A missing file, a missing device and a path through something that is not a folder all count
    // as an unavailable printer, and a used-up quota counts as a full disk.
    const std::pair<int, PrinterError> cases[] = {
        {ENOENT, E::DeviceUnavailable}, {ENODEV, E::DeviceUnavailable},
        {ENXIO, E::DeviceUnavailable},  {ENOTDIR, E::DeviceUnavailable},
        {ENOSPC, E::OutOfPaper},        {EDQUOT, E::OutOfPaper},
        {EIO, E::DeviceIoError},        {ETIMEDOUT, E::DeviceTimeout},
        {EAGAIN, E::DeviceTimeout},     {EACCES, E::DeviceFault},
        {EPIPE, E::DeviceFault}};
    for (const auto& [errorNumber, printerError] : cases) {
        EXPECT_EQ(printerErrorFor(errorNumber), printerError) << std::strerror(errorNumber);
    }
}

// Flushes with the file size limited to `limit` bytes: the write stops part way, as on a full
// disk. The limit is the usual one again afterwards.
PrinterResult flushWithSizeLimit(PrinterDestination& printer, rlim_t limit) {
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, "File too large". It must be ignored before the limit is lowered and
    // restored only after the limit is back.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; lowering the hard limit could not be undone without
    // privileges.
    small.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &small);
    PrinterResult result = printer.flush();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    return result;
}

TEST_F(PrinterFolder, AShortWriteIsCompletedWithoutDuplicates) {
    const fs::path file = root_ / "short.txt";
    PrinterDestination printer(file.string());
    ASSERT_EQ(outcome(printer.write("012345678\n")), sent);
    ASSERT_EQ(outcome(printer.flush()), sent);
    ASSERT_EQ(outcome(printer.write("abcdefgh\n")), sent);
    // The first row takes 10 bytes, so a limit of 14 lets through "abcd" of the second. The next
    // flush has to go on with "efgh"; starting the row again would leave "abcdabcdefgh".
    EXPECT_EQ(outcome(flushWithSizeLimit(printer, 14)),
              "fault, " + file.string() + ": File too large");
    EXPECT_EQ(contents(file), "012345678\nabcd");
    EXPECT_EQ(outcome(printer.flush()), sent);
    EXPECT_EQ(outcome(printer.write("end\n")), sent);
    EXPECT_EQ(outcome(printer.flush()), sent);
    EXPECT_EQ(contents(file), "012345678\nabcdefgh\nend\n");
}

TEST_F(PrinterFolder, APieceCutShortGoesWholeToANewFile) {
    const fs::path link = root_ / "lpt1";
    pointLink(link, root_ / "first.txt");
    PrinterDestination printer(link.string());
    ASSERT_EQ(outcome(printer.write("abcdefgh\n")), sent);
    EXPECT_EQ(outcome(flushWithSizeLimit(printer, 4)),
              "fault, " + link.string() + ": File too large");
    EXPECT_EQ(contents(root_ / "first.txt"), "abcd");
    // Going on after the fourth byte is right only in the same file. The new file has none of the
    // row, so it must get it from the start.
    pointLink(link, root_ / "second.txt");
    EXPECT_EQ(outcome(printer.flush()), sent);
    EXPECT_EQ(contents(root_ / "second.txt"), "abcdefgh\n");
}

// A row cut short by a fault and then abandoned stays open in the file: it gets its line end
// before the next rows, or at the end of the program when nothing more is printed.
TEST_F(PrinterFolder, ARowCutShortAndAbandonedIsEndedBeforeTheNextRowsOrAtTheEnd) {
    for (const bool printsMore : {true, false}) {
        const fs::path file = root_ / (printsMore ? "more.txt" : "end.txt");
        {
            PrinterDestination printer(file.string());
            ASSERT_EQ(outcome(printer.write("012345678\nabcdefgh\n")), sent);
            // True means that the flush failed, here after "abcd". Abandoning then drops the rest
            // of the row, and the file is left without a line end.
            ASSERT_TRUE(flushWithSizeLimit(printer, 14));
            ASSERT_EQ(contents(file), "012345678\nabcd");
            printer.abandon();
            // The first round checks that the next rows supply the missing line end, the second
            // that the destructor does.
            if (printsMore) {
                EXPECT_EQ(outcome(printer.write("heading\n")), sent);
                EXPECT_EQ(outcome(printer.flush()), sent);
                EXPECT_EQ(outcome(printer.write("row\n")), sent);
                EXPECT_EQ(outcome(printer.flush()), sent);
            }
        }
        EXPECT_EQ(contents(file),
                  printsMore ? "012345678\nabcd\nheading\nrow\n" : "012345678\nabcd\n");
    }
}

// A command that stops reading in the middle of a row takes that row with it: the end of the
// program starts no new command just to end it.
TEST_F(PrinterFolder, ARowCutShortByACommandStartsNoCommandAtTheEnd) {
    const fs::path starts = root_ / "starts.txt";
    {
        // Each start of the command adds a line to the file, so a second start would show. head
        // leaves after 10 bytes, far inside a row of 100001 bytes, which is also more than a Linux
        // pipe holds by default; write therefore fails without a flush.
        PrinterDestination printer("|echo started >> '" + starts.string() +
                                   "'; head -c 10 > /dev/null");
        EXPECT_TRUE(printer.write(std::string(100000, 'x') + "\n"));
        printer.abandon();
    }
    ::usleep(300000); // time enough for a second command to say it started
    EXPECT_EQ(contents(starts), "started\n");
}

// A file whose last row was left open (by a run that ended in the middle of it, or by another
// program) gets a line end before the first rows; a file that ends a row, or is empty, none.
TEST_F(PrinterFolder, AFileEndingInsideARowGetsALineEndBeforeTheFirstRows) {
    const std::pair<const char*, const char*> cases[] = {
        {"  +25.00C", "  +25.00C\nheading\n"}, {"row\n", "row\nheading\n"}, {"", "heading\n"}};
    for (const auto& [before, after] : cases) {
        const fs::path file = root_ / "earlier.txt";
        // Opening the stream truncates the file, so each case starts from its own text and the
        // last one from an empty file.
        std::ofstream(file) << before;
        PrinterDestination printer(file.string());
        EXPECT_EQ(outcome(printer.write("heading\n")), sent);
        EXPECT_EQ(outcome(printer.flush()), sent);
        EXPECT_EQ(contents(file), after);
    }
}

TEST_F(PrinterFolder, PipeIntoACommand) {
    const fs::path file = root_ / "piped.txt";
    {
        PrinterDestination printer("|cat > '" + file.string() + "'");
        EXPECT_EQ(outcome(printer.write("\xB3? \xEA\n")), sent);
        EXPECT_EQ(outcome(printer.write("second\n")), sent);
    } // closing does not wait for the command: it finishes on its own
    const std::string want = "\u2502? \u03A9\nsecond\n";
    // The command runs on after the destructor, so the result is polled for up to 400 times 5 ms,
    // about two seconds, instead of being read once.
    for (int i = 0; i < 400 && contents(file) != want; ++i) ::usleep(5000);
    EXPECT_EQ(contents(file), want);
}

// A command that has ended takes nothing: a failure that says so, at the first rows already.
TEST(PrinterDestination, ACommandThatEndedIsAnError) {
    // The target after the bar is run by a shell: exit is built into it, and 127 is its status for
    // a command it cannot find. Status 0 is a failure as well, since the rows have no taker.
    const std::pair<const char*, const char*> cases[] = {
        {"|exit 0", "fault, |exit 0: the command exited"},
        {"|false", "fault, |false: the command exited with status 1"},
        {"|no-such-command-here",
         "fault, |no-such-command-here: the command exited with status 127"}};
    for (const auto& [target, failure] : cases) {
        PrinterDestination printer(target);
        EXPECT_EQ(outcome(printer.write("heading\n")), sent);
        EXPECT_EQ(outcome(printer.flush()), failure);
    }
}

// A command that reads nothing more: after a few seconds a failure, not a hang.
TEST(PrinterDestination, ACommandThatStopsReadingTimesOut) {
    PrinterDestination printer("|sleep 30");
    PrinterResult result;
    // 4000 rows of 41 bytes are 164000 bytes, more than a Linux pipe holds by default, so the
    // destination has to wait for a reader that never comes. The failure may show in a write
    // already; the loop ends there, and flush is called only if no write failed.
    for (int row = 0; row < 4000 && !result; ++row)
        result = printer.write(std::string(40, 'x') + "\n");
    if (!result) result = printer.flush();
    EXPECT_EQ(outcome(result), "timeout, |sleep 30: the command takes nothing");
}

// No reader: a failure at once. A reader that goes away: the rows already in the FIFO stay
// there for the next reader, and the rows that failed follow them.
TEST_F(PrinterFolder, AFifoKeepsItsRowsForTheNextReader) {
    const fs::path fifo = root_ / "lpt1.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    PrinterDestination printer(fifo.string());
    ASSERT_EQ(outcome(printer.write("one\n")), sent);
    EXPECT_EQ(outcome(printer.flush()), "unavailable, " + fifo.string() + ": no program reads it");
    // Without O_NONBLOCK, opening a FIFO for reading waits until somebody opens it for writing,
    // and the test would hang here.
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(outcome(printer.flush()), sent);
    ::close(reader); // went away without reading
    ASSERT_EQ(outcome(printer.write("two\n")), sent);
    EXPECT_EQ(outcome(printer.flush()),
              "fault, " + fifo.string() + ": no program reads it any more");
    // A FIFO loses its contents once neither side has it open. "one" is still there for this
    // reader only if the destination kept its own end open after the failure.
    reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(outcome(printer.flush()), sent);
    char got[64] = {};
    const ssize_t n = ::read(reader, got, sizeof got);
    ::close(reader);
    EXPECT_EQ(std::string(got, n > 0 ? static_cast<std::size_t>(n) : 0), "one\ntwo\n");
}

// Two programs printing to one file: each row stays whole.
TEST_F(PrinterFolder, TwoPrintersToOneFileKeepTheirRowsWhole) {
    const fs::path file = root_ / "shared.txt";
    PrinterDestination first(file.string());
    PrinterDestination second(file.string());
    // A row is made of four pieces, and the two printers take turns, so their open rows overlap in
    // time. Flushing after rows 0, 7, 14 and so on sends batches of several rows; row 99 goes out
    // with the last flushes.
    for (int row = 0; row < 100; ++row) {
        for (PrinterDestination* p : {&first, &second}) {
            ASSERT_EQ(outcome(p->write(p == &first ? "  +1.00C" : "  -2.00C")), sent);
            ASSERT_EQ(outcome(p->write("          ")), sent);
            ASSERT_EQ(outcome(p->write(p == &first ? "+39.475mV" : "-77.000mV")), sent);
            ASSERT_EQ(outcome(p->write("\n")), sent);
            if (row % 7 == 0) {
                ASSERT_EQ(outcome(p->flush()), sent);
            }
        }
    }
    ASSERT_EQ(outcome(first.flush()), sent);
    ASSERT_EQ(outcome(second.flush()), sent);
    std::istringstream rows(contents(file));
    int count = 0;
    for (std::string row; std::getline(rows, row); ++count) {
        EXPECT_TRUE(row == "  +1.00C          +39.475mV" || row == "  -2.00C          -77.000mV")
            << row;
    }
    // Two printers with 100 rows each. The comparison above finds mixed rows; the count finds lost
    // or doubled ones.
    EXPECT_EQ(count, 200);
}

TEST_F(PrinterFolder, WithoutLpt1TheFileInTheCurrentFolder) {
    const ScopedEnvironment lpt1("LPT1", nullptr);
    const fs::path before = fs::current_path();
    fs::current_path(root_);
    const auto printer = makePrinterDestination();
    const PrinterResult written = printer->write("default\n");
    const PrinterResult flushed = printer->flush();
    // The default name is relative, so the printer has to be made and used while the scratch
    // folder is current. The old folder is put back before the results are checked.
    fs::current_path(before);
    EXPECT_EQ(outcome(written), sent);
    EXPECT_EQ(outcome(flushed), sent);
    EXPECT_EQ(contents(root_ / "lpt1.txt"), "default\n");
    EXPECT_EQ(printer->destination(), (fs::canonical(root_) / "lpt1.txt").string());
}

// The user is shown the folder a relative path leads to, as it was at the start; a command is
// shown as it was given.
TEST_F(PrinterFolder, TheDestinationIsShownWhole) {
    const fs::path before = fs::current_path();
    fs::current_path(root_);
    // Both are made inside the scratch folder and asked after leaving it, so the whole path must
    // have been fixed at construction. This test creates no "sub": the ".." is resolved without
    // needing it on disk.
    const PrinterDestination relative("sub/../out.txt");
    const PrinterDestination dotted("./out.txt");
    fs::current_path(before);
    const std::string whole = (fs::canonical(root_) / "out.txt").string();
    EXPECT_EQ(relative.destination(), whole);
    EXPECT_EQ(dotted.destination(), whole);
    EXPECT_EQ(PrinterDestination("/dev/usb/lp0").destination(), "/dev/usb/lp0");
    EXPECT_EQ(PrinterDestination("|lp -d office").destination(), "|lp -d office");
}

TEST_F(PrinterFolder, EnvironmentNamesTheDestination) {
    const char* saved = std::getenv("LPT1");
    // The text is copied, because the pointer from getenv may no longer be valid after setenv or
    // unsetenv.
    const std::string before = saved ? saved : "";
    ::setenv("LPT1", (root_ / "env.txt").c_str(), 1);
    EXPECT_EQ(makePrinterDestination()->target(), (root_ / "env.txt").string());
    ::unsetenv("LPT1");
    // target() gives the name as it was set, still relative here, where destination() gives the
    // whole path.
    EXPECT_EQ(makePrinterDestination()->target(), "lpt1.txt");
    if (saved) ::setenv("LPT1", before.c_str(), 1);
}

TEST(RealSystemClock, NowIsTheLocalTime) {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    const ClockTime now = RealSystemClock().now();
    EXPECT_EQ(now.year, local.tm_year + 1900);
    EXPECT_EQ(now.month, local.tm_mon + 1);
    EXPECT_EQ(now.day, local.tm_mday);
    const int expected = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    const int got = now.hour * 3600 + now.minute * 60 + now.second;
    // The second reading may come a little later, even just after midnight: 23:59:59 is 86399 and
    // 00:00:00 is 0, and (0 - 86399 + 86400) % 86400 is 1. A clock that is behind gives a number
    // near 86400 and fails.
    EXPECT_LE((got - expected + 86400) % 86400, 2);
}

TEST(RealSystemClock, RefusalsArePlainSentences) {
    EXPECT_EQ(clockRefusal(EPERM),
              "Not permitted: setting the system clock needs administrator rights.");
    // rfind with position 0 tests how the text begins; the reason after it is left open.
    EXPECT_EQ(clockRefusal(EINVAL).rfind("The system clock was not set: ", 0), 0u);
}

} // namespace
} // namespace platform
