/*
 * Checks how menu settings survive from one run to the next, first as key and value lines in
 * memory and then as a file written by the running menu. Lines are taken key by key, which sets
 * the shell state or yields a problem text, and keys left over can be reported. Numbers must come
 * back with the same bits. The menu tests script keys before each run and use a folder of their
 * own, whose absence afterwards proves that nothing was written.
 */
#include "shell/remembered_settings.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace shell::test {
namespace {

namespace fs = std::filesystem;

TEST(ShellSettings, DirectionAndScaleAreTakenOrRefused) {
    struct Case {
        platform::SettingsLines lines;
        CalculationDirection direction;
        int scaleIndex;
        std::string problem;
    };
    const auto from = CalculationDirection::FromTemperature;
    const auto to = CalculationDirection::ToTemperature;
    // Scale letters map to their place in the profile, C, F, K, R as 0 to 3, and either case is
    // accepted. The order of the lines does not matter, and no lines at all leave the defaults. A
    // full name such as Kelvin is refused, as is an empty value.
    for (const Case& c : std::vector<Case>{
             {{}, from, 0, ""},
             {{{"direction", "to-temperature"}, {"scale", "K"}}, to, 2, ""},
             {{{"scale", "r"}, {"direction", "from-temperature"}}, from, 3, ""},
             {{{"direction", "backwards"}},
              from,
              0,
              "direction 'backwards' is not from-temperature or to-temperature"},
             {{{"scale", "Kelvin"}}, from, 0, "scale 'Kelvin' is not C, F, K or R"},
             {{{"scale", ""}}, from, 0, "scale '' is not C, F, K or R"},
         }) {
        SettingsValues values(c.lines);
        ShellState state;
        const auto problem = takeShellSettings(testProfile(), values, state);
        EXPECT_EQ(problem.value_or(""), c.problem);
        // After a refusal just the problem text is compared; direction and scale are not looked
        // at.
        if (c.problem.empty()) {
            EXPECT_EQ(state.direction, c.direction) << c.problem;
            EXPECT_EQ(state.scaleIndex, c.scaleIndex) << c.problem;
        }
        EXPECT_FALSE(state.hardCopy);
    }
}

TEST(ShellSettings, WrittenAsTheyAreRead) {
    ShellState state;
    state.direction = CalculationDirection::ToTemperature;
    state.scaleIndex = 1;
    state.hardCopy = true;
    platform::SettingsLines lines;
    addShellSettings(testProfile(), state, lines);
    const platform::SettingsLines expected = {{"direction", "to-temperature"}, {"scale", "F"}};
    EXPECT_EQ(lines, expected) << "hard copy is never kept";
}

TEST(ShellSettings, KeysNobodyTookAreFound) {
    SettingsValues values({{"scale", "F"}, {"tpye", "J"}});
    // Asking for an absent key gives nothing and does not mark the misspelt one as taken, so
    // "tpye" is still there for untaken to report.
    EXPECT_EQ(values.take("type"), std::nullopt);
    EXPECT_EQ(values.take("scale"), "F");
    EXPECT_EQ(values.untaken(), "tpye");
    values.take("tpye");
    EXPECT_EQ(values.untaken(), std::nullopt);
    // Long text is cut to its first 16 characters and three dots inside the quotes, which keeps a
    // problem message short.
    EXPECT_EQ(quotedText(std::string(40, 'x')), "'" + std::string(16, 'x') + "...'");
}

TEST(ShellSettings, NumbersAreWrittenToBeReadBackBitForBit) {
    // The list covers negative zero, a subnormal, the largest float and fractions without an exact
    // binary form.
    for (const float value :
         {0.0f, -0.0f, 0.1f, 23.456f, -270.0f, 1000.0123f, 1e-40f, 3.4028235e38f, 1.0f / 3.0f}) {
        const std::string text = exactText(value);
        const auto back = exactFloat(text);
        // The test stops here on a refusal, because the next line dereferences the result.
        ASSERT_TRUE(back) << text;
        // Comparing bits tells -0.0 from 0.0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << text;
    }
    // The last value is a float widened to double. It differs from the double 3.90802e-3, so the
    // text needs enough digits to keep that difference.
    for (const double value : {3.9083e-3, -5.775e-7, -4.183e-12, 1.0 / 3.0, 3.90802e-3f + 0.0}) {
        std::istringstream in(exactText(value));
        double back = 0;
        in >> back;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value))
            << exactText(value);
    }
    // The whole text must be a number: a trailing unit, a leading plus or a decimal comma is
    // refused rather than read in part.
    for (const char* refused : {"", "1.5 C", "+1", "nan!", "1,5", "0x10"})
        EXPECT_EQ(exactFloat(refused), std::nullopt) << refused;
}

class RememberingMenu : public ShellTest {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("shell_settings_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left. The folder is not
        // created again, so the code that writes the settings has to create it.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    SettingsPlace place() const { return {"tester", folder / "tester" / "settings.conf"}; }
    // Running out of keys leaves exitStatus empty, while a real program end stores its status.
    // Tests can therefore tell a menu that was still waiting from one that finished.
    void run(const SettingsPlace& where) {
        try {
            runMainMenuRemembering(shell, where, [] {
                // Stands in for the calculator's own settings, which come before the shell's in
                // the file.
                return platform::SettingsLines{{"probe", "7"}};
            });
        } catch (const platform::KeysExhausted&) {
        } catch (const platform::ProgramExit& e) {
            exitStatus = e.status;
        }
    }
    std::string fileText() const {
        // Binary mode avoids any line-end translation, so the comparison sees the bytes as
        // written.
        std::ifstream in(*place().file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path folder;
};

TEST_F(RememberingMenu, TheExitWritesTheProgramsAndTheShellsSettings) {
    key(platform::Key::function(5)); // direction
    enter();
    key(platform::Key::function(6)); // hard copy on
    enter();
    type("3");
    // Esc followed by y ends the program, and that end triggers the writing. Hard copy was
    // switched on above, yet the expected file has no line for it.
    esc();
    type("y");
    run(place());
    EXPECT_EQ(exitStatus, 0);
    EXPECT_EQ(fileText(), "# tester settings\n"
                          "# Written by tester when it ends, read when its full screen starts "
                          "(not with --factory).\n"
                          "probe = 7\n"
                          "direction = to-temperature\n"
                          "scale = C\n");
}

TEST_F(RememberingMenu, NothingIsWrittenWithoutAFile) {
    esc();
    type("y");
    run({"tester", std::nullopt});
    EXPECT_EQ(exitStatus, 0);
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(RememberingMenu, TheNoticeShowsOnceOnRow22) {
    shell.state.notice = "Settings file ignored: line 2: no '=' in it";
    run(place());
    // The notice is 43 characters long; the 44th column checks that a blank follows it.
    EXPECT_EQ(text(22, 1, 44), "Settings file ignored: line 2: no '=' in it ");
    type("3");
    enter();
    enter(); // an empty line ends the manual calculation: the main screen is drawn again
    // The second run continues with the same shell. Drawing the main screen again must not bring
    // the notice back.
    run(place());
    EXPECT_EQ(row(22), std::string(80, ' '));
    EXPECT_FALSE(fs::exists(folder)) << "only an end writes the file";
}

} // namespace
} // namespace shell::test
