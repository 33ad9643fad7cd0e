#include "platform/data_files.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

std::filesystem::path programFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return dataFolderOf(exe.parent_path());
}

namespace {

bool holdsHelpPages(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".hlp" && entry.is_regular_file(error)) return true;
    }
    return false;
}

} // namespace

std::filesystem::path dataFolderOf(const std::filesystem::path& executableFolder) {
    if (holdsHelpPages(executableFolder)) return executableFolder;
    const auto installed = executableFolder / DATA_FOLDER_FROM_PROGRAMS;
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
    return executableFolder;
}

namespace {

constexpr char dosEndOfFile = 26;
constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return lower;
}

bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == name.npos;
}

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Text cut off after a number of bytes may end inside a UTF-8 sequence: its lead byte and what
// followed are dropped, so that the rest still reads as UTF-8.
void dropCutSequence(std::string& bytes) {
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const std::size_t start = bytes.size() - back;
        if (isUtf8Continuation(static_cast<unsigned char>(bytes[start]))) continue;
        if (decodeUtf8(std::string_view(bytes).substr(start)).incomplete) bytes.resize(start);
        return;
    }
}

} // namespace

std::optional<std::filesystem::path> resolveDataFile(const std::filesystem::path& folder,
                                                     std::string_view dosName) {
    if (!dosName.empty() && (dosName.front() == '\\' || dosName.front() == '/')) {
        dosName.remove_prefix(1);
    }
    if (!isPlainName(dosName)) return std::nullopt;
    const std::filesystem::path exact = folder / std::string(dosName);
    if (isRegularFile(exact)) return exact;
    const std::string wanted = lowerAscii(dosName);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (lowerAscii(entry.path().filename().string()) == wanted && isRegularFile(entry.path())) {
            return entry.path();
        }
    }
    return std::nullopt;
}

std::optional<std::string> readTextAsCp437(const std::filesystem::path& file,
                                           std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < maxBytes && in) {
        in.read(buffer,
                static_cast<std::streamsize>(std::min(sizeof buffer, maxBytes - bytes.size())));
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    if (bytes.size() == maxBytes) dropCutSequence(bytes);
    if (!isValidUtf8(bytes)) return bytes;
    std::string_view text = bytes;
    if (text.starts_with(utf8ByteOrderMark)) text.remove_prefix(utf8ByteOrderMark.size());
    return utf8ToCp437(text);
}

std::vector<std::string> splitLines(std::string_view text) {
    text = text.substr(0, text.find(dosEndOfFile));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

} // namespace platform
