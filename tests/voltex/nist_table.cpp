/*
 * Turns a table file, read line by line, into a map from whole degrees to millivolts. Lines are
 * split into words and sorted by shape alone: a column header sets the counting direction for the
 * rows below it, and a data row gives its starting degree and then one value per column. Lines of
 * any other shape, and rows before the first header, are passed over without an error, so callers
 * must check the map for gaps.
 */
#include "nist_table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace voltex::test {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    return w;
}

// A column header: the degree sign (one byte in ISO 8859-1) and C, then 0 and either -1 (the
// rows count down from their start) or 1 (up).
bool readHeader(const std::vector<std::string>& w, int& direction) {
    // The literal is in two pieces because C is a hex digit: "\xB0C" would be read as one
    // oversized escape.
    if (w.size() < 3 || w[0] != "\xB0"
                                "C")
        return false;
    direction = w[2] == "-1" ? -1 : 1;
    return true;
}

// An optional minus sign and digits, then (when decimals > 0) a point and exactly that many digits.
bool isFixedNumber(std::string_view text, std::size_t decimals) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (decimals == 0) return digits(text);
    const auto point = text.find('.');
    return point != std::string_view::npos && digits(text.substr(0, point)) &&
           text.size() - point - 1 == decimals && digits(text.substr(point + 1));
}

bool isDataRow(const std::vector<std::string>& w) {
    if (w.size() < 2 || !isFixedNumber(w[0], 0)) return false;
    for (std::size_t i = 1; i < w.size(); ++i)
        if (!isFixedNumber(w[i], 3)) return false;
    return true;
}

void add(std::map<int, double>& table, int t, double mv, char letter) {
    const auto [it, added] = table.emplace(t, mv);
    // Repeats are normal where rows meet. Equal printed decimals parse to the same double, so an
    // exact comparison is enough.
    if (!added && it->second != mv)
        throw std::runtime_error(std::string("type ") + letter + ": two values for " +
                                 std::to_string(t));
}

} // namespace

std::map<int, double> readNistTable(char letter) {
    const std::string path = std::string(VOLTEX_NIST_DIR) + "/type_" +
                             static_cast<char>(std::tolower(static_cast<unsigned char>(letter))) +
                             ".tab";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::map<int, double> table;
    int direction = 0;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> w = words(line);
        // The header test comes first because it also sets the direction, which stays 0 until a
        // header is seen.
        if (readHeader(w, direction) || direction == 0 || !isDataRow(w)) continue;
        // With a start of -10 and direction -1, the third value (i = 3) belongs to -10 - 2 = -12.
        const int start = std::stoi(w[0]);
        for (std::size_t i = 1; i < w.size(); ++i)
            add(table, start + direction * static_cast<int>(i - 1), std::stod(w[i]), letter);
    }
    return table;
}

} // namespace voltex::test
