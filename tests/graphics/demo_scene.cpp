/*
 * Draws one scene and then handles keys in a loop until Esc. The F3 handler is set and enabled
 * before the scene is drawn, and it keeps the current fill colour in a local variable of the
 * function that runs the loop. After a change, idle comes before the report, so a listener can
 * take the picture at that moment.
 */
#include "demo_scene.h"

#include <string>

namespace platform::graphics {

namespace {

void drawScene(GraphicsServices& gfx) {
    gfx.setScreenMode(1);
    gfx.setColour(Colour::Black, 0);
    gfx.drawCircle(160, 100, 60, 3);
    gfx.fillArea(0, 0, 2, 3);
    gfx.drawCommands("C1 BM160,100 TA-45 NU40 TA0");
    ConsoleServices& con = gfx.console();
    con.moveCursor(1, 1);
    con.printText("Graphics demo");
    con.moveCursor(25, 1);
    con.printText(" F3 Fill   M Music   Esc End           ");
    con.moveCursor(3, 1);
}

} // namespace

void runDemo(GraphicsServices& gfx, const std::function<void(std::string_view)>& report) {
    int fill = 2;
    gfx.trapKey(3, [&] {
        // Swaps 2 and 1, so the first F3 gives 1; neither is the border colour 3.
        fill = 3 - fill;
        // The fill starts from the current point, so that is first put back at the circle's
        // centre.
        gfx.drawCommands("BM160,100");
        gfx.fillArea(0, 0, fill, 3);
        gfx.idle(0);
        report("filled " + std::to_string(fill));
    });
    gfx.enableKeyTrap(3);
    drawScene(gfx);
    gfx.idle(0);
    report("ready");
    for (;;) {
        const Key key = gfx.console().readKey();
        if (key == keys::Esc) break;
        if (key.isCharAnyCase('m')) gfx.playMusic("mb t240 o3 l8 cdefgab>c");
        const char letter = static_cast<char>(key.charCode());
        if (letter >= 'a' && letter <= 'z') {
            gfx.console().printText(std::string(1, letter));
            gfx.idle(0);
            report(std::string("key ") + letter);
        }
        gfx.idle(500);
    }
    report("bye");
}

} // namespace platform::graphics
