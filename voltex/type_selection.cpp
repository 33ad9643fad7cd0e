// Option 8 and the type lines of the main screen's panel.
#include "shell/services.h"
#include "voltex/screens.h"

#include <cctype>
#include <string>

namespace voltex {

namespace {

namespace keys = platform::keys;

void panelLine(shell::Shell& shell, int row, int column, int width, const std::string& text) {
    shell.console.moveCursor(row, column);
    shell.console.printText(std::string(static_cast<std::size_t>(width), ' '));
    shell.console.moveCursor(row, column);
    shell.console.printText(text);
}

} // namespace

void handleTypeKey(Voltex& voltex, shell::Shell& shell, const platform::Key& key) {
    shell::showOptionDescription(shell, "Select thermocouple type" +
                                            std::string(shell::letterOrArrowsHint));
    int& type = voltex.currentType;
    if (key == keys::extended(keys::Left)) type = type == 1 ? typeCount : type - 1;
    if (key == keys::extended(keys::Right)) type = type == typeCount ? 1 : type + 1;
    if (key.size() == 1) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        for (const ThermocoupleType& t : voltex.types())
            if (t.letter[0] == letter) type = t.index;
    }
    showTypePanel(voltex, shell);
}

void showTypePanel(const Voltex& voltex, shell::Shell& shell) {
    const ThermocoupleType& type = voltex.current();
    panelLine(shell, 17, 46, 18, "type " + type.letter);
    panelLine(shell, 18, 46, 18, "BS 4937 part" + platform::numberToText(type.index) + " ");
    panelLine(shell, 19, 16, 48, type.alloys);
}

} // namespace voltex
