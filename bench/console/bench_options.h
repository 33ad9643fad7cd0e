#pragma once
// The command line of the console benchmark.
#include <optional>
#include <string>
#include <vector>

namespace bench::console {

struct BenchOptions {
    std::string program;                // "" = the console demo of this build
    std::vector<std::string> args;      // given to the program
    std::string ready = "Key: none";    // text on the screen once the program waits for keys
    std::vector<std::string> moveKeys;  // bytes of the keys that move the highlight, in turn
    std::vector<std::string> setupKeys; // sent once before measuring (to reach a menu)
    int moves = 16;
    int idleSeconds = 5;
};

// Key names: up down left right enter esc backspace f1..f10, or text:CHARACTERS.
std::optional<std::string> keyBytes(const std::string& name);
// Throws std::invalid_argument with a message for a bad command line.
BenchOptions parseOptions(int argc, char** argv);
std::string usageText();

} // namespace bench::console
