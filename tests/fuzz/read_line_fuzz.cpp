// readLine on the headless console with bytes as keys: the line is what the keys edit it to
// (Backspace and DEL take the last character back, at most 255 characters), and the screen
// shows exactly that line where the entry began, wrapped and scrolled by the console's rules.
#include "fuzz_check.h"
#include "testing/headless.h"

#include <algorithm>

namespace {

namespace keys = platform::keys;
using platform::Key;

constexpr int rows = 25;
constexpr int columns = 80;
constexpr std::size_t maxLine = 255;

struct Entry {
    int row = 1;
    int column = 1;
    bool questionMark = false;
    std::string line;     // what readLine must give
    std::size_t peak = 0; // the longest the shown text ever was (it decides the scrolling)
};

// Byte 0 and the byte after it are an extended key; every other byte is that character.
void pushKeys(platform::ScriptedKeys& script, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0' && i + 1 < bytes.size()) {
            script.push(Key::extended(static_cast<unsigned char>(bytes[++i])));
        } else {
            script.push(Key::character(bytes[i]));
        }
    }
    script.push(keys::Return);
}

// The line the keys make, edited as a person would expect.
void edit(Entry& entry, std::string_view bytes) {
    const std::size_t prefix = entry.questionMark ? 2 : 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const Key key = Key::character(bytes[i]);
        if (c == 0) {
            ++i;
        } else if (key == keys::Return) {
            return;
        } else if (key == keys::Backspace || c == 127) {
            if (!entry.line.empty()) entry.line.pop_back();
        } else if (c >= 32 && entry.line.size() < maxLine) {
            entry.line.push_back(static_cast<char>(c));
        }
        entry.peak = std::max(entry.peak, prefix + entry.line.size());
    }
}

// The screen as a page of rows: the shown text from (row, column), shifted up by the scrolling.
void checkScreen(const platform::HeadlessConsole& h, const Entry& e) {
    const std::string shown = (e.questionMark ? "? " : "") + e.line;
    const int lastOffset = e.peak == 0 ? 0 : (e.column - 1 + static_cast<int>(e.peak) - 1);
    const int scrolled = std::max(0, e.row + lastOffset / columns - rows);
    for (int r = 1; r <= rows; ++r) {
        const std::string text = h.row(r);
        for (int c = 1; c <= columns; ++c) {
            const int offset = (r + scrolled - e.row) * columns + (c - e.column);
            const char want = offset >= 0 && offset < static_cast<int>(shown.size())
                                  ? shown[static_cast<std::size_t>(offset)]
                                  : ' ';
            fuzz::require(text[static_cast<std::size_t>(c - 1)] == want,
                          "the screen shows the edited line and nothing else");
        }
    }
    const int end =
        (e.row - scrolled - 1) * columns + e.column - 1 + static_cast<int>(shown.size());
    const auto& cursor = h.console.cursor();
    const int at = (cursor.row - 1) * columns + cursor.column - 1;
    fuzz::require(at == end, "the cursor stays right after the typed text");
}

} // namespace

// Byte 0 picks the row, byte 1 the column and whether "? " is shown; the rest are the keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Entry entry;
    entry.row = 1 + data[0] % rows;
    entry.questionMark = (data[1] & 0x80) != 0;
    entry.column = 1 + (data[1] & 0x7F) % (entry.questionMark ? columns - 1 : columns);
    const std::string_view bytes = fuzz::asText(data + 2, size - 2);
    entry.peak = entry.questionMark ? 2 : 0;
    edit(entry, bytes);

    platform::HeadlessConsole h;
    h.console.moveCursor(entry.row, entry.column);
    pushKeys(h.keys, bytes);
    const std::string line = h.console.readLine("", entry.questionMark, false);
    fuzz::require(line == entry.line, "readLine gives the edited line");
    checkScreen(h, entry);
    return 0;
}
