// Screen modes, colours and palettes, the clock texts, saving the screen.
#include "graphics_fixture.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace platform::graphics {
namespace {

TEST_F(GraphicsFixture, ModesHaveTheirSizeGridAndColours) {
    struct Case {
        int mode, width, columns, maxColour;
    };
    // Mode 1 comes round again after mode 2, so the way back to the narrower screen is covered
    // too.
    for (Case c : {Case{1, 320, 40, 3}, Case{2, 640, 80, 1}, Case{1, 320, 40, 3}}) {
        // Leaves something to clear: on a blank screen the colour count below would pass even if
        // the mode change cleared nothing. Colour 1 exists in both modes, so the line is valid
        // whichever mode the round before left.
        gfx.drawCommands("C1 BM5,5 R100");
        gfx.setScreenMode(c.mode);
        EXPECT_EQ(gfx.screenMode(), c.mode);
        EXPECT_EQ(fb().width(), c.width);
        EXPECT_EQ(fb().height(), 200);
        EXPECT_EQ(gfx.console().surface().columns(), c.columns);
        EXPECT_EQ(gfx.console().surface().rows(), 25);
        EXPECT_EQ(countColour(0), c.width * 200) << "selecting a mode clears it";
        EXPECT_EQ(gfx.console().cursorRow(), 1);
        // The limit is tried from both sides: 3 passes and 4 is refused in mode 1, 1 passes and 2
        // is refused in mode 2.
        EXPECT_NO_THROW(gfx.drawCircle(10, 10, 5, c.maxColour));
        EXPECT_THROW(gfx.drawCircle(10, 10, 5, c.maxColour + 1), IllegalFunctionCall);
    }
    EXPECT_THROW(gfx.setScreenMode(0), IllegalFunctionCall);
    EXPECT_THROW(gfx.setScreenMode(3), IllegalFunctionCall);
}

// Forty columns of 8 pixels make 320 and eighty make 640, so a text width selects a whole screen
// mode; 60 columns fit neither.
TEST_F(GraphicsFixture, TextWidthSwitchesTheGeometry) {
    gfx.setTextWidth(80);
    EXPECT_EQ(gfx.screenMode(), 2);
    EXPECT_EQ(fb().width(), 640);
    gfx.setTextWidth(40);
    EXPECT_EQ(gfx.screenMode(), 1);
    EXPECT_THROW(gfx.setTextWidth(60), IllegalFunctionCall);
}

TEST_F(GraphicsFixture, PaletteZeroIsGreenRedBrownOnTheBackground) {
    // The first argument sets entry 0, the second picks the other three: 0 gives green, red and
    // brown, 1 gives cyan, magenta and light grey.
    gfx.setColour(Colour::Black, 0);
    EXPECT_EQ(gfx.palette(), (Palette{0x000000, 0x00AA00, 0xAA0000, 0xAA5500}));
    gfx.setColour(Colour::Blue, 1);
    EXPECT_EQ(gfx.palette(), (Palette{0x0000AA, 0x00AAAA, 0xAA00AA, 0xAAAAAA}));
    // The blue background set in mode 1 must not carry over: mode 2 shows white on black.
    gfx.setScreenMode(2);
    EXPECT_EQ(gfx.palette()[0], 0x000000u);
    EXPECT_EQ(gfx.palette()[1], 0xFFFFFFu);
    EXPECT_THROW(gfx.setColour(Colour::Black, 2), IllegalFunctionCall);
}

TEST_F(GraphicsFixture, TimeAndDateTextsHaveTheirFixedForms) {
    struct Case {
        ClockTime t;
        const char* time;
        const char* date;
    };
    // The month stands before the day, and single digits get a leading zero: 2 January 2027 reads
    // 01-02-2027.
    for (Case c : {Case{{2026, 12, 22, 11, 59, 35}, "11:59:35", "12-22-2026"},
                   Case{{2027, 1, 2, 0, 0, 0}, "00:00:00", "01-02-2027"},
                   Case{{1999, 9, 30, 23, 5, 9}, "23:05:09", "09-30-1999"}}) {
        clock.set(c.t);
        EXPECT_EQ(gfx.currentTime(), c.time);
        EXPECT_EQ(gfx.currentDate(), c.date);
    }
}

TEST_F(GraphicsFixture, FollowingClockRunsWithTheFakeMonotonicClock) {
    // The fixture's own services read a clock that is set by hand, so a clock that runs by itself
    // needs a second services object on the same backend.
    FollowingClock following(backend.clock(), {2026, 12, 31, 23, 59, 58});
    GraphicsServices g(backend, following, printer, ".");
    EXPECT_EQ(g.currentTime(), "23:59:58");
    // 23:59:58 plus 2.5 seconds is half a second past midnight: the fraction is dropped, and the
    // day, month and year all carry over.
    backend.fakeClock().advance(2.5);
    EXPECT_EQ(g.currentTime(), "00:00:00");
    EXPECT_EQ(g.currentDate(), "01-01-2027");
}

TEST_F(GraphicsFixture, SavesTheScreenAsPngInThePaletteColours) {
    // A line of length zero still sets its starting point, so exactly one known pixel can be
    // looked up in the file.
    gfx.drawCommands("C2 BM3,4 R0");
    const auto file = std::filesystem::temp_directory_path() / "graphics_services_save.png";
    ASSERT_TRUE(gfx.savePng(file));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(image.width, 320u);
    EXPECT_EQ(image.height, 200u);
    // Row 4, column 3, at three bytes per pixel with no padding between rows: (4 * 320 + 3) * 3 =
    // 3849.
    const std::size_t at = (4 * 320 + 3) * 3;
    EXPECT_EQ(rgb[at], 0xAA);
    EXPECT_EQ(rgb[at + 1], 0x00);
    EXPECT_EQ(rgb[0], 0);
    std::filesystem::remove(file);
    EXPECT_FALSE(gfx.savePng("/nonexistent-folder/x.png"));
}

TEST_F(GraphicsFixture, ShowsTheScreenWhenItChangedAndTheProgramWaits) {
    // Presents are counted from here, so those made earlier do not matter.
    const int before = backend.presents();
    gfx.idle(10);
    EXPECT_EQ(backend.presents(), before) << "nothing changed";
    gfx.drawCommands("C3 BM1,1 R10");
    gfx.idle(10);
    EXPECT_EQ(backend.presents(), before + 1);
    // The line runs right from 1,1, so 5,1 lies on it and proves that the picture shown is the one
    // after the drawing.
    EXPECT_EQ(backend.lastPresented().pixel(5, 1), 3);
}

// The pixels of one 8 x 8 text cell, row by row.
std::vector<std::uint8_t> cellPixels(const Framebuffer& fb, int row, int column) {
    std::vector<std::uint8_t> pixels;
    // Rows and columns count from 1: row 3, column 5 covers y 16 to 23 and x 32 to 39.
    for (int y = (row - 1) * 8; y < row * 8; ++y) {
        for (int x = (column - 1) * 8; x < column * 8; ++x) pixels.push_back(fb.pixel(x, y));
    }
    return pixels;
}

// A graphics screen has no cursor of its own: while a line is typed an underline in the text
// colour is shown at the entry point, on the shown picture only, and it goes with the line.
TEST_F(GraphicsFixture, TheCursorShowsAtTheEntryPointOnlyWhileALineIsTyped) {
    ConsoleServices& console = gfx.console();
    console.moveCursor(3, 1);
    console.printText("Time");
    gfx.idle(10);
    const auto blank = std::vector<std::uint8_t>(64, 0);
    EXPECT_EQ(cellPixels(backend.lastPresented(), 3, 5), blank) << "no cursor before";

    backend.type("ab");
    // No Return was typed, so the call runs out of keys in the middle of the line, and the last
    // picture shown is one with the line still open.
    EXPECT_THROW(console.readLine("", true, false), KeysExhausted);
    auto underline = blank;
    // At 8 pixels a row, offset 48 is the start of the seventh row, so the underline fills the
    // bottom two rows of the cell.
    std::fill(underline.begin() + 48, underline.end(), 3); // light grey is colour 3 in mode 1
    // "Time", "? " and "ab" take up columns 1 to 8, which puts the entry point in column 9.
    EXPECT_EQ(cellPixels(backend.lastPresented(), 3, 9), underline) << "after \"Time? ab\"";
    EXPECT_EQ(cellPixels(fb(), 3, 9), blank) << "the screen itself keeps no cursor";

    backend.type("\r");
    // The result is empty: the "ab" of the interrupted call does not leak into this line.
    EXPECT_EQ(console.readLine("", false, false), "");
    gfx.idle(10);
    EXPECT_EQ(cellPixels(backend.lastPresented(), 3, 9), blank) << "no cursor after";
}

// Closing the window throws nothing by itself. Reading a key, asking the time and drawing each
// throw, so an exit that was caught once is raised again by the next call.
TEST_F(GraphicsFixture, AClosedWindowEndsTheProgramAtTheNextServiceCall) {
    backend.closeWindow();
    EXPECT_THROW(gfx.console().readKey(), ProgramExit);
    EXPECT_THROW(gfx.currentTime(), ProgramExit);
    EXPECT_THROW(gfx.drawCommands("U1"), ProgramExit);
}

} // namespace
} // namespace platform::graphics
