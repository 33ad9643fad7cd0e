// TYPE's text decoding: UTF-8 is told from code page 437 by a reference decoder, decoded
// character by character, and the file's lines (tabs expanded) end up on the screen exactly,
// wrapped at column 80 and scrolled as the console scrolls.
#include "fuzz_check.h"
#include "platform/command_shell.h"
#include "platform/cp437.h"
#include "platform/data_files.h"
#include "testing/headless.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int rows = 25;
constexpr int columns = 80;

// The code point at text[pos] and its length, or nothing for a byte that starts no character.
std::optional<std::pair<char32_t, std::size_t>> utf8At(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return std::pair<char32_t, std::size_t>{lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF7 || pos + length > text.size()) return std::nullopt;
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if (next < 0x80 || next > 0xBF) return std::nullopt;
        value = value << 6 | (next & 0x3F);
    }
    constexpr char32_t shortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < shortest[length] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) {
        return std::nullopt;
    }
    return std::pair<char32_t, std::size_t>{value, length};
}

// The decoded text ('?' for a byte that is not UTF-8 or a character without a code), and
// whether all of it was UTF-8.
std::pair<std::string, bool> referenceDecode(std::string_view text) {
    std::string out;
    bool valid = true;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto step = utf8At(text, pos);
        if (!step) {
            out += '?', valid = false, ++pos;
            continue;
        }
        out += static_cast<char>(platform::unicodeToCp437(step->first).value_or('?'));
        pos += step->second;
    }
    return {out, valid};
}

void checkDecoding(std::string_view bytes) {
    const auto [decoded, valid] = referenceDecode(bytes);
    fuzz::require(platform::isValidUtf8(bytes) == valid, "UTF-8 is told from other bytes");
    fuzz::require(platform::utf8ToCp437(bytes) == decoded, "UTF-8 decodes char by char");
    if (bytes.find('\0') == std::string_view::npos) {
        fuzz::require(platform::utf8ToCp437(platform::cp437ToUtf8(bytes)) == bytes,
                      "code page 437 goes to UTF-8 and back unchanged");
    }
}

// The rows a page of text takes: each line with its tabs expanded, 80 cells a row.
std::vector<std::string> pageRows(std::string_view fileText) {
    std::vector<std::string> page;
    for (const std::string& line : platform::splitLines(fileText)) {
        fuzz::require(line.find_first_of("\r\n\x1A") == std::string::npos, "lines are split");
        std::string expanded;
        for (char ch : line) {
            if (ch != '\t')
                expanded += ch;
            else
                expanded.append(8 - expanded.size() % 8, ' ');
        }
        std::size_t start = 0;
        do {
            page.push_back(expanded.substr(start, columns));
            start += columns;
        } while (start < expanded.size());
    }
    page.emplace_back(); // the row the cursor is left on
    return page;
}

void checkTypedScreen(const platform::HeadlessConsole& h, std::string_view fileText) {
    const std::vector<std::string> page = pageRows(fileText);
    const std::size_t first = page.size() > rows ? page.size() - rows : 0;
    for (int r = 1; r <= rows; ++r) {
        const std::size_t p = first + static_cast<std::size_t>(r - 1);
        std::string want = p < page.size() ? page[p] : "";
        want.resize(columns, ' ');
        fuzz::require(h.row(r) == want, "TYPE shows the file's lines, wrapped and scrolled");
    }
}

// The folder TYPE reads from, one per run, removed when the run ends.
struct ScratchFolder {
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() /
               ("type_text_fuzz_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

const std::filesystem::path& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::asText(data, size);
    checkDecoding(bytes);
    std::ofstream(scratchFolder() / "page.txt", std::ios::binary | std::ios::trunc) << bytes;
    platform::HeadlessConsole h(scratchFolder());
    fuzz::require(platform::runCommand(h.console, "TYPE page.txt").result ==
                      platform::CommandResult::Done,
                  "TYPE finds the page just written");
    // UTF-8 text is shown decoded, without a byte order mark; other bytes as they are.
    const auto [decoded, valid] = referenceDecode(bytes);
    const bool byteOrderMark = valid && bytes.starts_with("\xEF\xBB\xBF");
    checkTypedScreen(h, !valid ? std::string(bytes) : decoded.substr(byteOrderMark ? 1 : 0));
    return 0;
}
