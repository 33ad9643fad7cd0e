/*
 * Wraps a request for a larger terminal into lines for its present width, breaking only between
 * words.
 */
#include "platform/terminal/size_notice.h"

namespace platform::terminal {

std::vector<std::string> sizeNotice(TerminalSize needed, TerminalSize now) {
    auto dimensions = [](TerminalSize size) {
        return std::to_string(size.cols) + " x " + std::to_string(size.rows);
    };
    // A size stays together on one line.
    const std::vector<std::string> words{
        "Please", "make", "the", "terminal",     "at", "least", dimensions(needed) + ":",
        "it",     "is",   "now", dimensions(now)};
    // querySize() gives 0 columns when the size can not be read; 80 are assumed then.
    const std::size_t width = now.cols > 0 ? static_cast<std::size_t>(now.cols) : 80;
    std::vector<std::string> lines{""};
    for (const std::string& word : words) {
        std::string& line = lines.back();
        if (line.empty()) {
            // Only the first word meets an empty line. A word wider than the terminal is not
            // split.
            line = word;
        } else if (line.size() + 1 + word.size() <= width) {
            line += " " + word;
        } else {
            // At width 20, "Please make the" and "terminal" would need 15 + 1 + 8 = 24, so
            // "terminal" starts a new line.
            lines.push_back(word);
        }
    }
    return lines;
}

} // namespace platform::terminal
