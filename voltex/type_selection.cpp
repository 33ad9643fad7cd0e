// Option 8 and the type lines of the main screen's panel.
#include "platform/numbers.h"
#include "shell/services.h"
#include "voltex/screens.h"

#include <string>

namespace voltex {

namespace {

namespace keys = platform::keys;

std::string typePrompt() {
    return "Select type" + std::string(shell::letterOrArrowsHint) + ", I standard, C cold junction";
}

// Left and Right step through the rows as a ring: from row 0 Left gives typeCount - 1, and from
// the last row Right gives 0. A letter picks the row that carries it, in either case. For other
// keys the current row comes back, so the caller can pass the result to setType unconditionally.
int typeForKey(const Voltex& voltex, const platform::Key& key) {
    const int type = voltex.currentType;
    if (key == keys::Left) return type == 0 ? typeCount - 1 : type - 1;
    if (key == keys::Right) return type == typeCount - 1 ? 0 : type + 1;
    const ThermocoupleTypes& types = voltex.types();
    for (std::size_t i = 0; i < types.size(); ++i)
        if (key.isCharAnyCase(types[i].letter[0])) return static_cast<int>(i);
    return type;
}

} // namespace

void handleTypeKey(Voltex& voltex, shell::Shell& shell, const platform::Key& key) {
    shell::showOptionDescription(shell, typePrompt());
    if (key.isCharAnyCase('i'))
        voltex.setStandard(voltex.standard == Standard::Its90 ? Standard::Ipts68 : Standard::Its90);
    else if (key.isCharAnyCase('c') && enterReferenceJunction(voltex, shell))
        shell::showOptionDescription(shell, typePrompt());
    else
        voltex.setType(typeForKey(voltex, key));
    // Redrawn after every key, since a new standard can change the texts even when the row stays
    // the same.
    showTypePanel(voltex, shell);
}

void showTypePanel(const Voltex& voltex, shell::Shell& shell) {
    const ThermocoupleType& type = voltex.current();
    shell::redrawStatusLine(shell, 17, "type " + type.letter);
    shell::redrawStatusLine(shell, 18, standardPanelText(voltex));
    shell::writeField(shell.console, 19, 16, 48, type.alloys); // the full-width lower panel
}

} // namespace voltex
