#include "platform/data_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Where a program finds its help: a scratch <prefix> with the program's folder in bin/, help
// pages beside it (as a build leaves them) and/or in the installed data folder.
struct LayoutCase {
    const char* name;
    bool helpBesideProgram;
    bool installedDataFolder;
    const char* expected; // relative to <prefix>
};

class ProgramDataFolder : public support::ScratchFolder,
                          public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ProgramDataFolder, IsBesideTheProgramFirstThenTheInstalledOne) {
    const LayoutCase& c = GetParam();
    const fs::path bin = root_ / "bin";
    fs::create_directories(bin);
    support::writeFile(bin / "voltex", "");
    if (c.helpBesideProgram) support::writeFile(bin / "vtx0.hlp", "page\n");
    if (c.installedDataFolder) {
        fs::create_directories(root_ / "share" / "desk_instruments");
        support::writeFile(root_ / "share" / "desk_instruments" / "vtx0.hlp", "page\n");
    }
    EXPECT_EQ(dataFolderOf(bin), (root_ / c.expected).lexically_normal());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ProgramDataFolder,
                         ::testing::Values(LayoutCase{"BuildTree", true, false, "bin"},
                                           LayoutCase{"Installed", false, true,
                                                      "share/desk_instruments"},
                                           LayoutCase{"BothPrefersBeside", true, true, "bin"},
                                           LayoutCase{"NeitherStaysBeside", false, false, "bin"}),
                         [](const auto& layout) { return std::string(layout.param.name); });

} // namespace
} // namespace platform
