// Option 8 and the type lines of the main screen's panel.
#include "shell/services.h"
#include "voltex/screens.h"

#include <cctype>
#include <string>

namespace voltex {

namespace {

namespace keys = platform::keys;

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
    shell::redrawStatusLine(shell, 17, "type " + type.letter);
    shell::redrawStatusLine(shell, 18, "BS 4937 part" + platform::numberToText(type.index) + " ");
    shell::writeField(shell.console, 19, 16, 48, type.alloys); // the full-width lower panel
}

} // namespace voltex
