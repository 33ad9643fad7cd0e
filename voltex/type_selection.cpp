// Option 8 and the type lines of the main screen's panel.
#include "shell/services.h"
#include "voltex/screens.h"

#include <cctype>
#include <string>

namespace voltex {

namespace {

namespace keys = platform::keys;

std::string typePrompt() {
    return "Select type" + std::string(shell::letterOrArrowsHint) + ", I standard, C cold junction";
}

int typeForKey(const Voltex& voltex, const platform::Key& key) {
    const int type = voltex.currentType;
    if (key == keys::extended(keys::Left)) return type == 1 ? typeCount : type - 1;
    if (key == keys::extended(keys::Right)) return type == typeCount ? 1 : type + 1;
    if (key.size() != 1) return type;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    for (const ThermocoupleType& t : voltex.types())
        if (t.letter[0] == letter) return t.index;
    return type;
}

bool isLetter(const platform::Key& key, char upper) {
    return key.size() == 1 && std::toupper(static_cast<unsigned char>(key[0])) == upper;
}

} // namespace

void handleTypeKey(Voltex& voltex, shell::Shell& shell, const platform::Key& key) {
    clearJunctionEntry(shell); // a refusal stays on view until the next key
    shell::showOptionDescription(shell, typePrompt());
    if (isLetter(key, 'I'))
        voltex.setStandard(voltex.standard == Standard::Its90 ? Standard::Ipts68 : Standard::Its90);
    else if (isLetter(key, 'C') && enterReferenceJunction(voltex, shell))
        shell::showOptionDescription(shell, typePrompt());
    else
        voltex.setType(typeForKey(voltex, key));
    showTypePanel(voltex, shell);
}

void showTypePanel(const Voltex& voltex, shell::Shell& shell) {
    const ThermocoupleType& type = voltex.current();
    shell::redrawStatusLine(shell, 17, "type " + type.letter);
    shell::redrawStatusLine(shell, 18, standardPanelText(voltex));
    shell::writeField(shell.console, 19, 16, 48, type.alloys); // the full-width lower panel
}

} // namespace voltex
