#include "shell/scales.h"

#include "shell/main_screen.h"
#include "shell/menu_items.h"

#include <cctype>

namespace shell {

float celsiusToScale(const Shell& shell, float t) {
    return shell.scale().conversion.fromCelsius(t);
}

float scaleToCelsius(const Shell& shell, float x) {
    return shell.scale().conversion.toCelsius(x);
}

void selectScaleByKey(Shell& shell, const platform::Key& key) {
    namespace keys = platform::keys;
    showOptionDescription(shell, optionDescription(7));
    int& index = shell.state.scaleIndex;
    if (key == keys::extended(keys::Left)) index = index == 1 ? 4 : index - 1;
    if (key == keys::extended(keys::Right)) index = index == 4 ? 1 : index + 1;
    if (key.size() == 1) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        for (int i = 0; i < 4; ++i)
            if (shell.profile.scales[i].key == letter) index = i + 1;
    }
    redrawStatusLine(shell, scaleRow, shell.scale().text);
}

} // namespace shell
