/*
 * Runs a text of drawing commands against the caller's pen and framebuffer. The loop in run
 * gathers prefixes, then hands each command letter on to a handler that reads its own arguments
 * from the same CommandText. Moves end in go, the one place that draws lines and changes the pen's
 * position. Position, colour and turn live in the pen, so they carry over into the next call. An
 * error throws at the command where it is found, and what earlier commands drew or changed stays.
 */
#include "platform/graphics/draw_language.h"

#include "platform/graphics/command_text.h"
#include "platform/graphics/raster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform::graphics {

namespace {

// The pen may leave the screen, but not so far that sums of moves could overflow.
constexpr int maxCoordinate = 65536;

[[noreturn]] void fail(const std::string& what) {
    throw IllegalFunctionCall{what};
}

// Exact sine and cosine at the multiples of 90 degrees, so quarter turns never round oddly.
void sinCos(int degrees, double& s, double& c) {
    // The remainder of a negative angle is negative or zero, hence the added 360: -90 becomes 270,
    // and both 360 and -360 become 0.
    const int d = ((degrees % 360) + 360) % 360;
    switch (d) {
    case 0:
        s = 0, c = 1;
        return;
    case 90:
        s = 1, c = 0;
        return;
    case 180:
        s = 0, c = -1;
        return;
    case 270:
        s = -1, c = 0;
        return;
    default: {
        const double r = d * std::numbers::pi / 180.0;
        s = std::sin(r);
        c = std::cos(r);
    }
    }
}

struct Prefix {
    bool blind = false;    // B: move without drawing
    bool noUpdate = false; // N: return to the start afterwards
};

class Interpreter {
  public:
    Interpreter(Pen& pen, Framebuffer& fb, PixelAspect aspect, int maxColour)
        : pen_(pen), fb_(fb), aspect_(aspect), maxColour_(maxColour) {}

    void run(std::string_view text) {
        CommandText in(text);
        // Prefixes add up, in either order, until a command takes them, and last for that command
        // alone: in BU5R5 only the first move is blind. C, T and P ignore a prefix but still use
        // it up.
        Prefix prefix;
        while (!in.atEnd()) {
            const char c = in.letter();
            if (c == 'B') {
                prefix.blind = true;
                continue;
            }
            if (c == 'N') {
                prefix.noUpdate = true;
                continue;
            }
            command(c, in, prefix);
            prefix = {};
        }
    }

  private:
    void command(char c, CommandText& in, Prefix prefix) {
        switch (c) {
        case 'U':
            return relative(0, -1, in, prefix);
        case 'D':
            return relative(0, 1, in, prefix);
        case 'L':
            return relative(-1, 0, in, prefix);
        case 'R':
            return relative(1, 0, in, prefix);
        case 'E':
            return relative(1, -1, in, prefix);
        case 'F':
            return relative(1, 1, in, prefix);
        case 'G':
            return relative(-1, 1, in, prefix);
        case 'H':
            return relative(-1, -1, in, prefix);
        case 'M':
            return moveTo(in, prefix);
        case 'C':
            return colour(in);
        case 'T':
            return turn(in);
        case 'P':
            return paint(in);
        default:
            fail(std::string("unknown drawing command ") + c);
        }
    }

    void relative(int ux, int uy, CommandText& in, Prefix prefix) {
        // No sign is allowed here: U-5 moves one step, as a bare U does, and the minus then fails
        // as an unknown command.
        const long n = in.number().value_or(1);
        const Offset o =
            turnMove(static_cast<int>(ux * n), static_cast<int>(uy * n), pen_.turnDegrees, aspect_);
        go(pen_.x + o.dx, pen_.y + o.dy, prefix);
    }

    void moveTo(CommandText& in, Prefix prefix) {
        // Asked before x is read, because reading x takes the sign. The sign of x alone decides:
        // M+10,-5 moves from the pen's position, while M10,-5 goes to the point (10, -5) and is
        // not turned.
        const bool relativeMove = in.signAhead();
        const long x = in.required("M", true);
        if (!in.accept(',')) fail("comma missing in M");
        const long y = in.required("M", true);
        if (relativeMove) {
            const Offset o =
                turnMove(static_cast<int>(x), static_cast<int>(y), pen_.turnDegrees, aspect_);
            go(pen_.x + o.dx, pen_.y + o.dy, prefix);
        } else {
            go(static_cast<int>(x), static_cast<int>(y), prefix);
        }
    }

    void go(int x, int y, Prefix prefix) {
        // Clamped before drawing, so the line ends where the pen will stand.
        x = std::clamp(x, -maxCoordinate, maxCoordinate);
        y = std::clamp(y, -maxCoordinate, maxCoordinate);
        if (!prefix.blind) drawLine(fb_, pen_.x, pen_.y, x, y, ink(pen_.colour));
        if (!prefix.noUpdate) {
            pen_.x = x;
            pen_.y = y;
        }
    }

    void colour(CommandText& in) { pen_.colour = checkedColour(in.required("C")); }

    void turn(CommandText& in) {
        if (!in.accept('A')) fail("T must be followed by A");
        const long degrees = in.required("TA", true);
        if (degrees < -360 || degrees > 360) fail("turn angle outside -360 to 360");
        // Replaces the angle instead of adding to it: TA90 given twice still means 90.
        pen_.turnDegrees = static_cast<int>(degrees);
    }

    void paint(CommandText& in) {
        // Both colours are read and checked before the fill starts, so a bad border colour changes
        // no pixel.
        const int fill = checkedColour(in.required("P"));
        if (!in.accept(',')) fail("comma missing in P");
        const int border = checkedColour(in.required("P"));
        floodFill(fb_, pen_.x, pen_.y, ink(fill), ink(border));
    }

    int checkedColour(long c) const {
        if (c < 0 || c > maxColour_) fail("colour outside the colours of this mode");
        return static_cast<int>(c);
    }
    static std::uint8_t ink(int c) { return static_cast<std::uint8_t>(c); }

    Pen& pen_;
    Framebuffer& fb_;
    PixelAspect aspect_;
    int maxColour_;
};

} // namespace

Offset turnMove(int dx, int dy, int degrees, PixelAspect aspect) {
    double s = 0;
    double c = 1;
    sinCos(degrees, s, c);
    if (s == 0 && c == 1) return {dx, dy};
    // At 90 degrees s is 1 and c is 0, so 10 up (0, -10) becomes 10 * widthPerHeight to the left
    // and 0 down: positive angles turn counterclockwise on the screen.
    const double right = dx * c + aspect.widthPerHeight * dy * s;
    const double down = dy * c - aspect.heightPerWidth * dx * s;
    return {static_cast<int>(std::lround(right)), static_cast<int>(std::lround(down))};
}

void runDrawCommands(std::string_view text, Pen& pen, Framebuffer& fb, PixelAspect aspect,
                     int maxColour) {
    Interpreter(pen, fb, aspect, maxColour).run(text);
}

} // namespace platform::graphics
