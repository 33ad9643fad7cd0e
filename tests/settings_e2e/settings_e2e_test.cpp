// The real calculators in a pseudo-terminal, run one after the other on one settings folder:
// what one run chose is on the next run's screen; a file that makes no sense is named and
// ignored; --factory neither reads nor writes the file; a folder that can not be written is no
// fault; and conversions on the command line never read it.
#include "testing/pty/calculator_steps.h"
#include "testing/pty/test_scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Each test runs a real calculator in a pseudo-terminal, drives it with keys, and then looks at
// the settings file or at the next run's screen. The runs of one test are linked by the scratch
// folder: start() points XDG_CONFIG_HOME at config() inside it, so a file left by writeSettings()
// or by an earlier run is what the next run finds. The programs write the file as they end, so a
// session has to be over before its file is read or another run builds on it. The panel helpers
// read fixed cells of the 25 x 80 main menu and mean nothing on another screen.
class Remembered : public ::testing::Test {
  protected:
    fs::path config() const { return scratch.path() / "config"; }
    fs::path file(const std::string& program) const { return config() / program / "settings.conf"; }
    // The folder is made first because an ofstream creates a file but not its parents. The file's
    // earlier content is replaced, and the temporary stream is closed at the end of its statement,
    // so the text is on disk before a program starts.
    void writeSettings(const std::string& program, const std::string& text) const {
        fs::create_directories(file(program).parent_path());
        std::ofstream(file(program), std::ios::binary) << text;
    }

    // The program at its main menu, keeping its settings under configHome (config() when empty).
    std::unique_ptr<PtySession> start(const std::string& program,
                                      const std::vector<std::string>& args = {},
                                      const fs::path& configHome = {}) const {
        auto s = std::make_unique<PtySession>();
        // LPT1 goes to a scratch file as well, so a test that enables hard copy prints into its
        // own folder.
        const EnvOverrides env = {
            {"LPT1", (scratch.path() / "printout.txt").string()},
            {"XDG_CONFIG_HOME", configHome.empty() ? config().string() : configHome.string()}};
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function returns
        // one. A failed start is reported, and the test goes on with the session it gets.
        EXPECT_TRUE(startCalculator(*s, program, env, scratch.path().string(), 25, 80, args))
            << s->screenText();
        return s;
    }
    // A failed ASSERT in here returns from leave() alone, so the calling test still carries on.
    static void leave(PtySession& s) {
        const ExitResult end = exitCalculator(s);
        ASSERT_TRUE(end.ended) << s.screenText();
        EXPECT_EQ(end.exitCode, 0);
        // The terminal must be handed back in the modes it had before the program changed them.
        EXPECT_EQ(s.ttyModes(), s.initialTtyModes());
    }
    // Columns 46 to 72, with blanks cut at the end but kept inside: "Voltage     to Temperature"
    // keeps its five blanks and, at 26 characters, just fits.
    static std::string panel(const PtySession& s, int row) {
        return trimmed(s.textAt(row, 46, 27));
    }
    // The selected-option panel of voltex: direction, hard copy, scale, type, standard.
    static void expectVoltexPanel(const PtySession& s, const std::vector<std::string>& rows) {
        // The first text belongs to row 14, so a list of five ends on row 18 and the type is on
        // row 17, where other tests read it alone.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            EXPECT_EQ(panel(s, 14 + i), rows[static_cast<std::size_t>(i)]) << "row " << 14 + i;
    }
    // What voltex shows when no setting reaches it; a refused file and --factory must both come
    // back to this.
    static void expectBuiltInVoltex(const PtySession& s) {
        expectVoltexPanel(s,
                          {"Temperature to Voltage", "disabled", "C", "type K", "BS 4937 part 4"});
    }

    // googletest builds a new fixture for each test, so runs share this folder within a test and
    // not between tests.
    ScratchFolder scratch = testScratchFolder("settings_e2e_");
};

// Direction, hard copy, scale, type and standard are all moved off their built-in values, so the
// second run can not match the first by falling back on defaults.
TEST_F(Remembered, VoltexStartsAsItEndedExceptForHardCopy) {
    {
        const auto s = start("voltex");
        EXPECT_EQ(trimmedRow(*s, 22), "") << "no notice without a file";
        // One F8 serves the type, the standard and the cold junction: their keys follow each other
        // without leaving the option.
        typeKeys(*s, key::f(8));
        typeKeys(*s, "j");
        typeKeys(*s, "i");
        typeKeys(*s, "c");
        typeLine(*s, "25");
        typeKeys(*s, key::f(7));
        typeKeys(*s, "f");
        typeKeys(*s, key::f(5) + key::enter());
        typeKeys(*s, key::f(6) + key::enter());
        expectVoltexPanel(
            *s, {"Voltage     to Temperature", "enabled", "F", "type J", "ITS-90 IEC 60584"});
        leave(*s);
    }
    // The whole text is compared, so the order of the settings and the first line, which the
    // reader insists on, are fixed too. Hard copy has no line, which is why the next run shows it
    // disabled.
    EXPECT_EQ(readFile(file("voltex")),
              "# voltex settings\n"
              "# Written by voltex when it ends, read when its full screen starts (not with "
              "--factory).\n"
              "type = J\n"
              "standard = its90\n"
              "cold-junction-celsius = 25\n"
              "direction = to-temperature\n"
              "scale = F\n");
    const auto again = start("voltex");
    expectVoltexPanel(
        *again, {"Voltage     to Temperature", "disabled", "F", "type J", "ITS-90 IEC 60584"});
    EXPECT_EQ(trimmedRow(*again, 22), "");
    typeLine(*again, "3");
    // The panel does not show the junction, so the manual calculation's heading has to. The 25
    // entered in Celsius appears in the remembered scale: 25 x 9 / 5 + 32 = 77 F.
    EXPECT_NE(trimmedRow(*again, 4).find("cold junction assumed to be   +77.00F"),
              std::string::npos)
        << again->screenText();
    typeLine(*again, "");
    ASSERT_TRUE(atMainMenu(*again));
    leave(*again);
}

// A program ended by its terminal closing keeps what it chose, as the exit option does.
TEST_F(Remembered, AClosedTerminalKeepsTheSettingsToo) {
    {
        const auto s = start("voltex");
        typeKeys(*s, key::f(8));
        typeKeys(*s, "e");
        // Makes sure the choice has been taken before the terminal goes away.
        EXPECT_EQ(panel(*s, 17), "type E");
        s->closeTerminal();
        // The file is written on the way out, so reading it before the program has ended could
        // find nothing.
        ASSERT_TRUE(s->waitExit().ended);
    }
    EXPECT_NE(readFile(file("voltex")).find("\ntype = E\n"), std::string::npos)
        << readFile(file("voltex"));
}

// Options given on the command line go on top of what the file says.
TEST_F(Remembered, OptionsGivenChangeTheRememberedSettings) {
    writeSettings("voltex", "# voltex settings\ntype = J\nscale = F\n");
    const auto s = start("voltex", {"--standard", "its90"});
    // Type and scale come from the file, the standard from the command line, and the direction,
    // named by neither, stays built in.
    expectVoltexPanel(*s,
                      {"Temperature to Voltage", "disabled", "F", "type J", "ITS-90 IEC 60584"});
    leave(*s);
}

TEST_F(Remembered, AFileThatMakesNoSenseIsNamedAndIgnoredWhole) {
    struct Case {
        std::string name, text, reason;
    };
    const std::vector<Case> cases = {
        {"not ours", "[voltex]\ntype = J\n", "the first line is not \"# voltex settings\""},
        {"garbage", "# voltex settings\ntype = J\n\x01\xff\xfe\x02 = \x03\n",
         "line 3: a control character"},
        {"no equals", "# voltex settings\ntype J\n", "line 2: no '=' in it"},
        {"unknown type", "# voltex settings\ntype = X\n",
         "type 'X' is not S, R, J, K, T, E, B or N"},
        // The type alone would make sense: nothing of a refused file is used.
        {"junction outside the type", "# voltex settings\ntype = T\ncold-junction-celsius = 500\n",
         "cold-junction-celsius '500' is outside type T's range"},
        {"line too long", "# voltex settings\ntype = " + std::string(300, 'K') + "\n",
         "line 2: too long"},
        {"unknown setting", "# voltex settings\ntpye = J\n", "no setting is called 'tpye'"},
        {"bad scale", "# voltex settings\nscale = Q\n", "scale 'Q' is not C, F, K or R"},
    };
    for (const Case& c : cases) {
        writeSettings("voltex", c.text);
        const auto s = start("voltex");
        EXPECT_EQ(trimmedRow(*s, 22), "Settings file ignored: " + c.reason) << c.name;
        // Two of the files hold a good "type = J" before or beside the fault; the panel must still
        // say type K.
        expectBuiltInVoltex(*s);
        // Shown once: the next main screen has the row blank again.
        typeLine(*s, "3");
        typeLine(*s, "");
        ASSERT_TRUE(atMainMenu(*s)) << c.name;
        EXPECT_EQ(trimmedRow(*s, 22), "") << c.name;
        leave(*s);
    }
    // A folder where the file should be.
    fs::remove(file("voltex"));
    // The loop left a plain file under this name, and it has to be gone before a folder can take
    // its place.
    fs::create_directories(file("voltex"));
    const auto s = start("voltex");
    EXPECT_EQ(trimmedRow(*s, 22), "Settings file ignored: not a plain file");
    expectBuiltInVoltex(*s);
    leave(*s);
}

TEST_F(Remembered, FactoryNeitherReadsNorWritesTheFile) {
    const std::string text = "# voltex settings\ntype = J\nscale = K\n";
    writeSettings("voltex", text);
    const auto s = start("voltex", {"--factory"});
    expectBuiltInVoltex(*s);
    // The file's J and K would show on the panel if it were read; the change to type N would show
    // in the file if it were written.
    typeKeys(*s, key::f(8));
    typeKeys(*s, "n");
    EXPECT_EQ(panel(*s, 17), "type N");
    leave(*s);
    EXPECT_EQ(readFile(file("voltex")), text);
}

// A settings folder that can not be made (its parent is a file) is no fault.
TEST_F(Remembered, AFolderThatCanNotBeWrittenIsNoFault) {
    // Nothing can be created below a plain file, whoever runs the test, whereas a folder without
    // write permission would not stop root.
    const fs::path blocker = scratch.path() / "blocker";
    std::ofstream(blocker) << "a file, not a folder\n";
    const auto s = start("voltex", {}, blocker / "config");
    EXPECT_EQ(trimmedRow(*s, 22), "");
    typeKeys(*s, key::f(8));
    typeKeys(*s, "n");
    // The settings have changed and can not be saved, yet the exit code must still be 0.
    leave(*s);
    EXPECT_EQ(readFile(blocker), "a file, not a folder\n");
}

// A script gives the same rows whatever the full screen remembered.
TEST_F(Remembered, ConversionsNeverReadTheFile) {
    // The shell sets the variable for this one command. The "sh" after the script is its $0, so
    // the folder, program and value are $1 to $3; exec makes the exit code the program's own.
    const auto convert = [this](const std::string& program, const std::string& value) {
        return runWithoutTerminal("/bin/sh",
                                  {"-c", "XDG_CONFIG_HOME=\"$1\" exec \"$2\" \"$3\"", "sh",
                                   config().string(), programPath(program), value});
    };
    // The reference runs come before any settings file exists.
    const CapturedRun plainVoltex = convert("voltex", "250");
    const CapturedRun plainOhmtrak = convert("ohmtrak", "85");
    writeSettings("voltex", "# voltex settings\ntype = J\nstandard = its90\nscale = F\n");
    writeSettings("ohmtrak", "# ohmtrak settings\nr0 = 1000\ncoefficients = iec60751\n");
    const CapturedRun voltex = convert("voltex", "250");
    EXPECT_EQ(voltex.exit.exitCode, 0) << voltex.err;
    EXPECT_EQ(voltex.out.rfind("temperature (\u00b0C)", 0), 0u) << voltex.out;
    EXPECT_EQ(voltex.out, plainVoltex.out);
    const CapturedRun ohmtrak = convert("ohmtrak", "85");
    EXPECT_EQ(ohmtrak.exit.exitCode, 0) << ohmtrak.err;
    EXPECT_EQ(ohmtrak.out, plainOhmtrak.out);
    // Equal output alone would not show which thermometer was used. With the r0 of 1000 in the
    // file, 85 degrees would give about 1328 ohms.
    EXPECT_NE(ohmtrak.out.find("132.799"), std::string::npos) << "a Pt100: " << ohmtrak.out;
}

// The panel rounds the resistance to three decimals, so it can not prove that 1000.0123 was kept
// whole. The calculation at 850 degrees can: 1000.0123 x 3.90481125 is 3904.859, while a stored
// 1000.012 would give 3904.858.
TEST_F(Remembered, OhmtrakKeepsItsThermometerToTheLastDigit) {
    {
        const auto s = start("ohmtrak");
        typeKeys(*s, menuOptions("8"));
        typeLine(*s, "c");
        typeLine(*s, "1000.0123,3.9083e-3,-5.775e-7,-4.183e-12");
        typeKeys(*s, key::f(7));
        typeKeys(*s, "k");
        EXPECT_EQ(panel(*s, 16), "Kelvin");
        leave(*s);
    }
    const auto s = start("ohmtrak");
    EXPECT_EQ(panel(*s, 16), "Kelvin");
    EXPECT_EQ(trimmed(s->textAt(17, 46, 18)), "+1000.012 \u03a9");
    EXPECT_EQ(panel(*s, 18), "certificate coefficients");
    EXPECT_EQ(trimmedRow(*s, 20), "           A=3.9083e-3 B=-5.775e-7 C=-4.183e-12");
    typeLine(*s, "3");
    typeLine(*s, "1123.15"); // 850 degrees Celsius
    // 0 means no such row, and must be caught before the row is read.
    const int r = lastRowStartingWith(*s, "? 1123.15");
    ASSERT_NE(r, 0) << s->screenText();
    EXPECT_EQ(trimmed(s->textAt(r, 50, 31)), "+3904.859 \u03a9");
    typeLine(*s, "");
    ASSERT_TRUE(atMainMenu(*s));
    leave(*s);
}

TEST_F(Remembered, OhmtrakRefusesAThermometerItsOwnOptionWouldRefuse) {
    struct Case {
        std::string text, reason;
    };
    // The third curve has the slope 3.9e-3 - 5e-6 x t, which reaches zero at 780 degrees, so it
    // falls before 850. The fourth has two numbers where a certificate needs three, and its
    // message cuts the long value after 16 characters.
    for (const Case& c :
         std::vector<Case>{{"r0 = -5\n", "a nominal resistance must be above zero"},
                           {"r0 = 10 ohms\n", "r0 '10 ohms' is not a number of ohms"},
                           {"coefficients = certificate 3.9e-3,-2.5e-6,0\n",
                            "the curve does not rise with temperature over the range"},
                           {"coefficients = certificate 3.9e-3,-5.8e-7\n",
                            "coefficients 'certificate 3.9e...' is not a known set"},
                           {"coefficients = pt385\n", "coefficients 'pt385' is not a known set"}}) {
        writeSettings("ohmtrak", "# ohmtrak settings\n" + c.text);
        const auto s = start("ohmtrak");
        EXPECT_EQ(trimmedRow(*s, 22), "Settings file ignored: " + c.reason) << c.text;
        // A refused file leaves the built-in 100 ohms and an empty coefficients row.
        EXPECT_EQ(trimmed(s->textAt(17, 46, 18)), "+100.000 \u03a9") << c.text;
        EXPECT_EQ(panel(*s, 18), "") << c.text;
        leave(*s);
    }
}

} // namespace
} // namespace e2e
