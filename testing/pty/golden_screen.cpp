/*
 * Turns a part of the terminal into a plain text picture and compares it with a stored one. The
 * picture has three parts: the framed text rows, the same rows with a letter for each cell's look
 * followed by a legend of those letters, and a line for the cursor. compareWithGolden either
 * writes that picture to the golden file or compares the two as whole strings, and gives a message
 * only when they differ. The overloads without an area use the whole terminal.
 */
#include "testing/pty/golden_screen.h"

#include "testing/pty/scratch_folder.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

namespace e2e {

namespace {

// No colour set on the cell is named "default", which keeps it distinct from an explicitly chosen
// colour.
std::string colourName(std::optional<platform::Colour> colour) {
    return colour ? std::string(platform::colourName(*colour)) : "default";
}

// fg, bg, blink, bold, reverse
using Look =
    std::tuple<std::optional<platform::Colour>, std::optional<platform::Colour>, bool, bool, bool>;

// These five attributes alone decide whether two cells share a letter; the tuple's built-in
// ordering lets a look be a map key.
Look lookOf(const CellInfo& cell) {
    return {cell.fg, cell.bg, cell.blink, cell.bold, cell.reverse};
}

std::string describe(const Look& look) {
    const auto& [fg, bg, blink, bold, reverse] = look;
    std::string text = colourName(fg) + " on " + colourName(bg);
    if (blink) text += ", blinking";
    if (bold) text += ", bold";
    if (reverse) text += ", reverse";
    return text;
}

// Letters for the looks in the order they first appear, row by row.
constexpr std::string_view lookLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The bars make blanks at the ends of a row visible in the picture.
std::string framed(const std::string& row) {
    return "|" + row + "|\n";
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Lines are paired by number, so one inserted line can make those after it differ too. The report
// stops after six differing lines, and a side that ran out shows "(no line)".
std::string firstDifferences(const std::string& expected, const std::string& actual) {
    const auto want = linesOf(expected);
    const auto got = linesOf(actual);
    std::ostringstream out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && shown < 6; ++i) {
        const std::string w = i < want.size() ? want[i] : "(no line)";
        const std::string g = i < got.size() ? got[i] : "(no line)";
        if (w == g) continue;
        out << "line " << i + 1 << "\n  golden: " << w << "\n  screen: " << g << "\n";
        ++shown;
    }
    return out.str();
}

// The position is relative to the area and counts from 1: with the area starting at row 5, a
// cursor on terminal row 7 is reported as row 3.
std::string cursorLine(const PtySession& session, const ScreenArea& area) {
    if (!session.cursorVisible()) return "cursor hidden\n";
    const int row = session.cursorRow() - area.row + 1;
    const int column = session.cursorCol() - area.column + 1;
    if (row < 1 || row > area.rows || column < 1 || column > area.cols) return "cursor outside\n";
    return "cursor row " + std::to_string(row) + " column " + std::to_string(column) + "\n";
}

} // namespace

ScreenArea wholeTerminal(const PtySession& session) {
    return {1, 1, session.rows(), session.cols()};
}

std::string screenPicture(const PtySession& session) {
    return screenPicture(session, wholeTerminal(session));
}

std::string screenPicture(const PtySession& session, const ScreenArea& area) {
    const int lastRow = area.row + area.rows - 1;
    std::string text = "text\n";
    for (int r = area.row; r <= lastRow; ++r)
        text += framed(session.textAt(r, area.column, area.cols));
    std::map<Look, char> letters;
    std::vector<Look> order;
    std::string colours = "colours\n";
    for (int r = area.row; r <= lastRow; ++r) {
        std::string row;
        for (int c = area.column; c < area.column + area.cols; ++c) {
            const Look look = lookOf(session.cell(r, c));
            // try_emplace adds only a look not met before. order does not hold it yet, so its size
            // is the index of the next letter: the first look gets A, the 27th gets a. After 62
            // looks the letters run out and further ones keep '?', each still with its own legend
            // line.
            auto [it, added] = letters.try_emplace(look, '?');
            if (added && order.size() < lookLetters.size()) it->second = lookLetters[order.size()];
            if (added) order.push_back(look);
            row += it->second;
        }
        colours += framed(row);
    }
    // The map is sorted by look, so the legend walks order to list the letters in the sequence
    // they were given out.
    for (const Look& look : order)
        colours += std::string(1, letters[look]) + " " + describe(look) + "\n";
    return text + colours + cursorLine(session, area);
}

std::optional<GoldenMismatch> compareWithGolden(const PtySession& session,
                                                const std::filesystem::path& golden) {
    return compareWithGolden(session, wholeTerminal(session), golden);
}

std::optional<GoldenMismatch> compareWithGolden(const PtySession& session, const ScreenArea& area,
                                                const std::filesystem::path& golden) {
    const std::string actual = screenPicture(session, area);
    // Any value other than exactly 1 leaves the golden file untouched and goes on to the
    // comparison.
    if (const char* update = std::getenv("UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << actual;
        return std::nullopt;
    }
    const std::string expected = readFile(golden);
    if (expected == actual) return std::nullopt;
    // A picture is never empty, as it starts with the line "text", so empty content counts as no
    // golden screen. The message then carries the whole picture, since there is nothing to compare
    // it with.
    if (expected.empty()) {
        return GoldenMismatch{"no golden screen " + golden.filename().string() +
                              " (UPDATE_GOLDEN=1 writes it)\n" + actual};
    }
    return GoldenMismatch{"the screen differs from " + golden.filename().string() + ":\n" +
                          firstDifferences(expected, actual)};
}

} // namespace e2e
