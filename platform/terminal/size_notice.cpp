#include "platform/terminal/size_notice.h"

#include <sstream>

namespace platform::terminal {

std::vector<std::string> sizeNotice(TerminalSize needed, TerminalSize now) {
    const std::string text = "Please make the terminal at least " + std::to_string(needed.cols) +
                             " x " + std::to_string(needed.rows) + ": it is now " +
                             std::to_string(now.cols) + " x " + std::to_string(now.rows);
    const std::size_t width = now.cols > 0 ? static_cast<std::size_t>(now.cols) : text.size();
    std::vector<std::string> lines{""};
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        std::string& line = lines.back();
        if (line.empty()) {
            line = word;
        } else if (line.size() + 1 + word.size() <= width) {
            line += " " + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

} // namespace platform::terminal
