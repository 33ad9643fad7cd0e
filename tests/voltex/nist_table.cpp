#include "nist_table.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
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
    if (w.size() < 3 || w[0] != "\xB0"
                                "C")
        return false;
    direction = w[2] == "-1" ? -1 : 1;
    return true;
}

bool isDataRow(const std::vector<std::string>& w) {
    static const std::regex degree("-?[0-9]+");
    static const std::regex millivolts("-?[0-9]+\\.[0-9]{3}");
    if (w.size() < 2 || !std::regex_match(w[0], degree)) return false;
    for (std::size_t i = 1; i < w.size(); ++i)
        if (!std::regex_match(w[i], millivolts)) return false;
    return true;
}

void add(std::map<int, double>& table, int t, double mv, char letter) {
    const auto [it, added] = table.emplace(t, mv);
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
        if (readHeader(w, direction) || direction == 0 || !isDataRow(w)) continue;
        const int start = std::stoi(w[0]);
        for (std::size_t i = 1; i < w.size(); ++i)
            add(table, start + direction * static_cast<int>(i - 1), std::stod(w[i]), letter);
    }
    return table;
}

} // namespace voltex::test
