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

// Bytes cut off after a number of bytes may end inside a UTF-8 sequence: the length of what
// comes before that sequence's lead byte, or of all the bytes when they do not end inside one.
std::size_t lengthBeforeCutSequence(std::string_view bytes) {
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const std::size_t start = bytes.size() - back;
        if (isUtf8Continuation(static_cast<unsigned char>(bytes[start]))) continue;
        return decodeUtf8(bytes.substr(start)).incomplete ? start : bytes.size();
    }
    return bytes.size();
}

// Text cut off after a number of bytes: a sequence cut there is dropped, so that the rest
// still reads as UTF-8.
void dropCutSequence(std::string& bytes) {
    bytes.resize(lengthBeforeCutSequence(bytes));
}

constexpr std::size_t pieceBytes = 64 * 1024;

// Reads the file a piece at a time; `each` is given every piece of bytes and returns false to
// stop.
PieceReading readInPieces(const std::filesystem::path& file,
                          const std::function<bool(std::string_view)>& each) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return PieceReading::Unreadable;
    std::string buffer(pieceBytes, '\0');
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > 0 && !each(std::string_view(buffer).substr(0, got))) {
            return PieceReading::Stopped;
        }
    }
    return in.bad() ? PieceReading::Unreadable : PieceReading::Done;
}

// Hands on the complete UTF-8 characters of each piece; a sequence cut by the piece's end is
// kept and joined to the next piece. `tail` holds what is left at the end.
bool passCompleteCharacters(std::string& tail, std::string_view bytes,
                            const std::function<bool(std::string_view)>& each) {
    tail.append(bytes);
    const std::size_t complete = lengthBeforeCutSequence(tail);
    const bool more = each(std::string_view(tail).substr(0, complete));
    tail.erase(0, complete);
    return more;
}

// Whether the whole file is UTF-8 (a sequence cut short by its end is not); empty when it
// cannot be read.
std::optional<bool> isUtf8File(const std::filesystem::path& file) {
    bool valid = true;
    std::string tail;
    const auto check = [&](std::string_view complete) {
        valid = isValidUtf8(complete);
        return valid;
    };
    const auto reading = readInPieces(
        file, [&](std::string_view bytes) { return passCompleteCharacters(tail, bytes, check); });
    if (reading == PieceReading::Unreadable) return std::nullopt;
    return valid && tail.empty();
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
    std::string bytes;
    const auto reading = readInPieces(file, [&](std::string_view piece) {
        bytes.append(piece.substr(0, maxBytes - bytes.size()));
        return bytes.size() < maxBytes;
    });
    if (reading == PieceReading::Unreadable) return std::nullopt;
    if (bytes.size() == maxBytes) dropCutSequence(bytes);
    if (!isValidUtf8(bytes)) return bytes;
    std::string_view text = bytes;
    if (text.starts_with(utf8ByteOrderMark)) text.remove_prefix(utf8ByteOrderMark.size());
    return utf8ToCp437(text);
}

PieceReading readTextAsCp437InPieces(const std::filesystem::path& file,
                                     const std::function<bool(std::string_view)>& piece) {
    const auto utf8 = isUtf8File(file);
    if (!utf8) return PieceReading::Unreadable;
    if (!*utf8) return readInPieces(file, piece);
    bool first = true;
    std::string tail, converted; // both keep their storage from piece to piece
    const auto convert = [&](std::string_view complete) {
        if (first && complete.starts_with(utf8ByteOrderMark)) {
            complete.remove_prefix(utf8ByteOrderMark.size());
        }
        first = false;
        utf8ToCp437(complete, converted);
        return piece(converted);
    };
    return readInPieces(
        file, [&](std::string_view bytes) { return passCompleteCharacters(tail, bytes, convert); });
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
