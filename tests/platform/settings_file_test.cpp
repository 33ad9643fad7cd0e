/*
 * Tests the settings file from its path to its replacement: the environment gives the path, the
 * reader checks and splits the text, the writer builds it and replaceFile puts it in place. A read
 * has three outcomes: no file (not found, no problem), a refused file (found, a problem, no
 * settings) and a good one (found, no problem, settings in file order). Tests that touch the disk
 * work under root_, which is made afresh for each.
 */
#include "platform/settings_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

using support::contents;
using support::ScopedEnvironment;
using support::writeFile;
using SettingsFolder = support::ScratchFolder;

// The reader is handed this line and demands it as the whole first line, so "# meter settings,
// old" is refused although it begins the same way.
constexpr const char* firstLine = "# meter settings";

// A null value means unset. An empty or relative XDG_CONFIG_HOME is passed over in favour of HOME,
// and a relative HOME is not used either, which leaves no path at all.
TEST(SettingsFilePath, FollowsXdgConfigHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::string> path;
    };
    for (const Case& c : std::vector<Case>{
             {"/cfg", "/home/ann", "/cfg/meter/settings.conf"},
             {nullptr, "/home/ann", "/home/ann/.config/meter/settings.conf"},
             {"", "/home/ann", "/home/ann/.config/meter/settings.conf"},
             {"cfg", "/home/ann", "/home/ann/.config/meter/settings.conf"}, // not absolute
             {nullptr, nullptr, std::nullopt},
             {"cfg", "home", std::nullopt},
         }) {
        // Both guards must outlive the call below. They put the old values back at the end of each
        // round, so no case sees the one before.
        const ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdg);
        const ScopedEnvironment home("HOME", c.home);
        const auto path = settingsFilePath("meter");
        EXPECT_EQ(path ? std::optional(path->string()) : std::nullopt, c.path)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST_F(SettingsFolder, ASoundFileGivesItsSettingsInOrder) {
    const fs::path file = root_ / "settings.conf";
    // Covers what the reader tolerates: CRLF endings, comments, empty lines, blanks around name
    // and value, an empty value and a last line without a newline. Only the first '=' splits, so
    // note keeps "a = b". "last = " is 7 characters, which makes that line exactly as long as the
    // limit.
    writeFile(file, std::string(firstLine) +
                        "\r\n# a comment\r\n\r\n  type =  J \r\n\tscale=F\nnote = a = b\n"
                        "empty =\nlast = " +
                        std::string(settingsLineLimit - 7, 'x'));
    const SettingsRead read = readSettingsFile(file, firstLine);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.problem, std::nullopt);
    const SettingsLines expected = {{"type", "J"},
                                    {"scale", "F"},
                                    {"note", "a = b"},
                                    {"empty", ""},
                                    {"last", std::string(settingsLineLimit - 7, 'x')}};
    EXPECT_EQ(read.lines, expected);
}

TEST_F(SettingsFolder, NoFileIsNoFault) {
    // In the first path only the file is absent, in the second its folder too; both count as no
    // file.
    for (const fs::path& file : {root_ / "settings.conf", root_ / "none" / "settings.conf"}) {
        const SettingsRead read = readSettingsFile(file, firstLine);
        EXPECT_FALSE(read.found) << file;
        EXPECT_EQ(read.problem, std::nullopt) << file;
    }
}

TEST_F(SettingsFolder, AFileThatIsNotSoundIsRefusedWithWhy) {
    const std::string head = std::string(firstLine) + "\n";
    struct Case {
        std::string text, problem;
    };
    // Six less than the limit plus the 7 characters of "last = " is one character too long, the
    // counterpart of the longest line accepted above. The NUL is built as a one-character string
    // because a plain literal would be cut short at it. In the last case the head alone takes the
    // file past its size limit.
    for (const Case& c : std::vector<Case>{
             {"", "empty"},
             {"[meter]\ntype = J\n", "the first line is not \"# meter settings\""},
             {"# meter settings, old\n", "the first line is not \"# meter settings\""},
             {head + "type = J\nscale\n", "line 3: no '=' in it"},
             {head + " = J\n", "line 2: no name before '='"},
             {head + "type = J\ntype = K\n", "line 3: type given twice"},
             {head + "type = \x01J\n", "line 2: a control character"},
             {head + "type = J\x7f\n", "line 2: a control character"},
             {head + std::string(1, '\0') + "\n", "line 2: a control character"},
             {head + "last = " + std::string(settingsLineLimit - 6, 'x') + "\n",
              "line 2: too long"},
             {head + std::string(settingsFileLimit, '#'),
              "longer than " + std::to_string(settingsFileLimit) + " bytes"},
         }) {
        const fs::path file = root_ / "settings.conf";
        writeFile(file, c.text);
        const SettingsRead read = readSettingsFile(file, firstLine);
        EXPECT_TRUE(read.found) << c.problem;
        EXPECT_EQ(read.problem, c.problem) << c.text.substr(0, 40);
        EXPECT_TRUE(read.lines.empty()) << c.problem;
    }
    // Not a plain file: a folder, and a pipe that would wait for a writer for ever.
    ASSERT_EQ(::mkfifo((root_ / "pipe").c_str(), 0600), 0);
    for (const fs::path& file : {root_, root_ / "pipe"}) {
        const SettingsRead read = readSettingsFile(file, firstLine);
        EXPECT_TRUE(read.found) << file;
        EXPECT_EQ(read.problem, "not a plain file") << file;
    }
}

TEST_F(SettingsFolder, TheTextWrittenIsReadBack) {
    const SettingsLines lines = {{"type", "J"}, {"cold-junction-celsius", "-12.5"}};
    // Each note becomes a comment line after the first line, so reading the text back skips it and
    // gives the same settings.
    const std::string text = settingsText(firstLine, {"Written by meter."}, lines);
    EXPECT_EQ(text, "# meter settings\n# Written by meter.\ntype = J\ncold-junction-celsius = "
                    "-12.5\n");
    const fs::path file = root_ / "settings.conf";
    writeFile(file, text);
    EXPECT_EQ(readSettingsFile(file, firstLine).lines, lines);
}

// Neither "config" nor "meter" exists at first, so the first call has to make both. The second
// finds a file in place and must overwrite it.
TEST_F(SettingsFolder, ReplacingMakesTheFolderAndLeavesNoTemporaryFile) {
    const fs::path file = root_ / "config" / "meter" / "settings.conf";
    ASSERT_TRUE(replaceFile(file, "first\n"));
    EXPECT_EQ(contents(file), "first\n");
    ASSERT_TRUE(replaceFile(file, "second\n"));
    EXPECT_EQ(contents(file), "second\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.conf"});
}

TEST_F(SettingsFolder, AFileThatCanNotBeReplacedIsLeftAsItWas) {
    // A folder whose parent is a file can not be made, not even by root.
    writeFile(root_ / "blocker", "a file\n");
    EXPECT_FALSE(replaceFile(root_ / "blocker" / "meter" / "settings.conf", "new\n"));
    EXPECT_EQ(contents(root_ / "blocker"), "a file\n");
    // A folder where the file should be can not be renamed over.
    const fs::path taken = root_ / "meter" / "settings.conf";
    // With something inside, the folder is not empty. Its parent exists, so here the failure is
    // not in making the folder, and the listing below can show that nothing was left beside the
    // target.
    fs::create_directories(taken / "inside");
    EXPECT_FALSE(replaceFile(taken, "new\n"));
    EXPECT_TRUE(fs::is_directory(taken / "inside"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(taken.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.conf"}) << "the temporary file is gone";
}

} // namespace
} // namespace platform
