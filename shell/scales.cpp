/*
 * Converts temperatures with the selected scale's pair of functions, and lets a key change which
 * scale is selected through its index in the shell's state.
 */
#include "shell/scales.h"

#include "shell/main_screen.h"
#include "shell/menu_items.h"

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
    // The arrows wrap round: Left from 0 goes to 3, Right from 3 to 0.
    if (key == keys::Left) index = index == 0 ? 3 : index - 1;
    if (key == keys::Right) index = index == 3 ? 0 : index + 1;
    for (int i = 0; i < 4; ++i)
        if (key.isCharAnyCase(shell.profile.scales[i].key)) index = i;
    redrawStatusLine(shell, scaleRow, shell.scale().text);
}

} // namespace shell
