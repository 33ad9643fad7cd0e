/*
 * Turns the command line into a BenchOptions value or an exception whose message can be shown to
 * the user. Options are read in name and value pairs; key lists are split at commas and each name
 * is translated to terminal bytes straight away, so a bad key fails before a program is started.
 * Defaults that need a lookup are filled in after the loop.
 */
#include "bench/console/bench_options.h"

#include "testing/pty/pty_session.h"

#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bench::console {

namespace {

// An empty text gives an empty list, while an empty name between commas, as in "up,,down", is
// rejected as unknown. Splitting comes first, so text: can not carry a comma.
std::vector<std::string> keyList(const std::string& text) {
    std::vector<std::string> keys;
    std::istringstream names(text);
    for (std::string name; std::getline(names, name, ',');) {
        auto bytes = keyBytes(name);
        if (!bytes) throw std::invalid_argument("unknown key name '" + name + "'");
        keys.push_back(*bytes);
    }
    return keys;
}

// Text without a leading number and values beyond int make std::stoi throw; both end in the same
// message as zero or a negative value.
int number(const std::string& text, const char* what) {
    try {
        const int value = std::stoi(text);
        if (value > 0) return value;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(std::string(what) + " must be a positive number");
}

} // namespace

std::optional<std::string> keyBytes(const std::string& name) {
    namespace key = e2e::key;
    if (name.starts_with("text:")) return name.substr(5);
    if (name == "up") return key::up();
    if (name == "down") return key::down();
    if (name == "left") return key::left();
    if (name == "right") return key::right();
    if (name == "enter") return key::enter();
    if (name == "esc") return key::esc();
    if (name == "backspace") return key::backspace();
    if (name.size() >= 2 && name[0] == 'f') {
        const std::string digits = name.substr(1);
        // Checked before std::stoi: digits alone, at most two, can neither fail to parse nor
        // overflow. "f10" gives 10, while "f11" passes here and fails the range below.
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2) {
            const int n = std::stoi(digits);
            if (n >= 1 && n <= 10) return key::f(n);
        }
    }
    return std::nullopt;
}

std::string usageText() {
    return "Usage: console_bench [--program PATH] [--arg ARG]... [--ready TEXT]\n"
           "                     [--setup-keys K,K...] [--move-keys K,K...] [--moves N]\n"
           "                     [--idle-seconds N]\n"
           "Measures a terminal program in a pseudo-terminal: the processor time it uses while\n"
           "it waits for a key, and the bytes it sends when the highlight moves by one.\n"
           "Keys: up down left right enter esc backspace f1..f10 text:CHARACTERS.\n"
           "Without --program: the console demo of this build, moved with down.\n";
}

BenchOptions parseOptions(int argc, char** argv) {
    BenchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Each option takes a value, so this test comes before the name is looked at.
        if (i + 1 >= argc)
            throw std::invalid_argument("missing value after " + std::string(option));
        const std::string value = argv[++i];
        if (option == "--program")
            options.program = value;
        else if (option == "--arg")
            options.args.push_back(value);
        else if (option == "--ready")
            options.ready = value;
        else if (option == "--setup-keys")
            options.setupKeys = keyList(value);
        else if (option == "--move-keys")
            options.moveKeys = keyList(value);
        else if (option == "--moves")
            options.moves = number(value, "--moves");
        else if (option == "--idle-seconds")
            options.idleSeconds = number(value, "--idle-seconds");
        else
            throw std::invalid_argument("unknown option " + std::string(option));
    }
    if (options.program.empty()) options.program = e2e::programPath("console_demo");
    // bytesPerMove takes a remainder by the size of this list, so it must not stay empty.
    if (options.moveKeys.empty()) options.moveKeys = {e2e::key::down()};
    return options;
}

} // namespace bench::console
