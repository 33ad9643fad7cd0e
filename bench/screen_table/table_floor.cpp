// The floor of a table on the screen: a terminal program that writes the screen updates of a
// recorded block table (record_screen_table) through the same terminal layer and with the same
// frame pacing as the calculators, with no calculation and no shell. Like a calculator it
// shows the screen as it was when the table was confirmed, starts the table at "y", and ends at
// Esc after the last row.
//
// screen_table_floor RECORDING
#include "bench/screen_table/table_recording.h"
#include "platform/terminal/program.h"

#include <array>

namespace {

using bench::screen_table::TableRecording;

constexpr std::array<platform::ProgramOption, 0> noOptions{};

void showScreen(platform::ConsoleServices& console, const TableRecording& r) {
    platform::TextSurface& surface = console.surface();
    std::size_t cell = 0;
    for (int row = 1; row <= r.rows; ++row)
        for (int column = 1; column <= r.columns; ++column)
            surface.put(row, column, r.screen[cell++]);
    console.showCursor(r.cursor.visible);
    console.moveCursor(r.cursor.row, r.cursor.column);
    console.present();
}

// Each row and each scroll as the table made them. After each, the cursor goes where the table
// leaves it, at the start of the bottom row: that output call sends the screen when a frame is
// due, as every output call of the table does.
void writeTable(platform::ConsoleServices& console, const TableRecording& r) {
    platform::TextSurface& surface = console.surface();
    std::size_t cell = 0;
    for (const int step : r.steps) {
        if (step == bench::screen_table::scrollStep) {
            surface.scrollUp(r.cells[cell++]);
        } else {
            for (int column = 1; column <= r.columns; ++column)
                surface.put(step, column, r.cells[cell++]);
        }
        console.moveCursor(r.rows, 1);
    }
}

} // namespace

int main(int argc, char** argv) {
    const platform::ProgramInfo info{
        "screen_table_floor", "1", "Replays a recorded table.", nullptr, noOptions, "RECORDING"};
    if (argc != 2) return 2;
    const TableRecording recording = bench::screen_table::load(argv[1]);
    return platform::runConsoleProgram(argc, argv, info, [&](platform::ConsoleServices& console) {
        showScreen(console, recording);
        while (!console.waitKey().isCharAnyCase('y')) {
        }
        writeTable(console, recording);
        while (console.waitKey() != platform::keys::Esc) {
        }
    });
}
