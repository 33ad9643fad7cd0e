// Writes the golden pictures of the clock into a folder: horolux_golden_pictures <folder>.
// Look at every picture before it replaces a golden one.
#include "golden_cases.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    for (const auto& c : horolux::testing::goldenCases) {
        horolux::testing::ClockRig rig(c.start);
        horolux::testing::drawGoldenCase(rig, c);
        const auto file = std::filesystem::path(argv[1]) / (std::string(c.name) + ".png");
        if (!rig.graphics.savePng(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
