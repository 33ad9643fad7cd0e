// Records what a calculator's block table writes on the screen (table_recording.h): the real
// voltex or ohmtrak runs on an in-memory screen with scripted keys, and every row it writes
// after the table is confirmed is kept, until it waits for Esc at the end.
//
// record_screen_table voltex|ohmtrak START END STEP FILE
#include "bench/screen_table/table_recording.h"
#include "ohmtrak/start_up.h"
#include "platform/screen_grid.h"
#include "testing/headless.h"
#include "voltex/screens.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::screen_table::TableRecording;

// The screen, keeping each row written to while recording and each scroll, in order.
class RecordingGrid final : public platform::ScreenGrid {
  public:
    void start(const platform::CursorState& cursor) {
        recording_ = true;
        r_.rows = rows();
        r_.columns = columns();
        r_.cursor = cursor;
        for (int row = 1; row <= rows(); ++row)
            for (int column = 1; column <= columns(); ++column)
                r_.screen.push_back(at(row, column));
        written_.assign(static_cast<std::size_t>(rows()), false);
    }
    void stop() {
        keepWrittenRows();
        recording_ = false;
    }
    bool recording() const { return recording_; }
    const TableRecording& recorded() const { return r_; }

    void put(int row, int column, platform::Cell cell) override {
        ScreenGrid::put(row, column, cell);
        if (recording_ && row >= 1 && row <= rows())
            written_[static_cast<std::size_t>(row - 1)] = true;
    }
    void scrollUp(platform::Cell blank) override {
        if (recording_) {
            keepWrittenRows();
            r_.steps.push_back(bench::screen_table::scrollStep);
            r_.cells.push_back(blank);
        }
        ScreenGrid::scrollUp(blank);
    }
    void clear(platform::Cell blank) override {
        ScreenGrid::clear(blank);
        if (recording_) written_.assign(written_.size(), true);
    }

  private:
    void keepWrittenRows() {
        for (int row = 1; row <= rows(); ++row) {
            if (!written_[static_cast<std::size_t>(row - 1)]) continue;
            written_[static_cast<std::size_t>(row - 1)] = false;
            r_.steps.push_back(row);
            for (int column = 1; column <= columns(); ++column) r_.cells.push_back(at(row, column));
        }
    }

    bool recording_ = false;
    std::vector<bool> written_;
    TableRecording r_;
};

struct ScriptEnded {};

// The keys of the table's dialog. The "y" that confirms the table starts the recording; the
// next wait for a key (for Esc after the last row) ends it.
class TableScript final : public platform::ConsoleBackend {
  public:
    TableScript(std::string keys, RecordingGrid& grid) : keys_(std::move(keys)), grid_(grid) {}
    void watch(const platform::ConsoleServices& console) { console_ = &console; }

    void present(const platform::CursorState&) override {}
    platform::Key typedAhead() override { return {}; }
    platform::Key waitKey(int timeoutMs) override {
        if (grid_.recording()) grid_.stop();
        if (next_ == keys_.size()) {
            if (timeoutMs < 0) throw ScriptEnded{};
            return {};
        }
        const char key = keys_[next_++];
        if (key == 'y' && console_ != nullptr) grid_.start(console_->cursor());
        return platform::Key::character(key);
    }

  private:
    std::string keys_;
    std::size_t next_ = 0;
    RecordingGrid& grid_;
    const platform::ConsoleServices* console_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: record_screen_table voltex|ohmtrak START END STEP FILE\n");
        return 2;
    }
    const std::string_view program = argv[1];
    RecordingGrid grid;
    TableScript script(std::string("4\r") + argv[2] + "\r" + argv[3] + "\r" + argv[4] + "\ry\x1b",
                       grid);
    platform::MemoryPrinter printer;
    platform::FakeClock clock;
    platform::ConsoleServices console(grid, script, printer, clock, ".");
    script.watch(console);
    try {
        if (program == "voltex")
            voltex::runVoltex(console);
        else if (program == "ohmtrak")
            ohmtrak::runOhmtrak(console);
        else
            throw std::runtime_error("no calculator " + std::string(program));
    } catch (const ScriptEnded&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "record_screen_table: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "record_screen_table: the program ended before the table did\n");
        return 1;
    }
    const TableRecording& recorded = grid.recorded();
    if (recorded.steps.empty()) {
        std::fprintf(stderr, "record_screen_table: the table wrote nothing\n");
        return 1;
    }
    bench::screen_table::save(recorded, argv[5]);
    return 0;
}
