#pragma once
// The files that TYPE and COPY read: DOS names looked up in the program's data folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The program's data folder, dataFolderOf the running executable's folder (the current folder
// if that cannot be told).
std::filesystem::path programFolder();

// Where a program in `executableFolder` finds its help files: beside it when help pages (*.hlp)
// are there, as the build leaves them; else the installed layout's data folder
// (<prefix>/share/desk_instruments for <prefix>/bin) when it exists; else beside it.
std::filesystem::path dataFolderOf(const std::filesystem::path& executableFolder);

// The file a DOS name stands for: "page0.hlp" or "\help.hlp" (the root means the data folder
// too), matched without regard to case. Names with a folder part, a drive or "." / ".." are
// refused (nothing outside the data folder is ever read), and so are names of anything but a
// regular file.
[[nodiscard]] std::optional<std::filesystem::path>
resolveDataFile(const std::filesystem::path& folder, std::string_view dosName);

// The most bytes of a text file that one 25 x 80 screen page can show: a byte order mark, and on
// each row 80 characters of up to three bytes each (code page 437 has none longer in UTF-8)
// and a CR LF.
inline constexpr std::size_t screenPageBytes = 3 + 25 * (80 * 3 + 2);

// A text file's contents in code page 437, from at most its first maxBytes bytes (a sequence
// cut there is left out): UTF-8 text is decoded (without a byte order mark), anything else is
// taken as code page 437 bytes already. Empty when the file cannot be read.
[[nodiscard]] std::optional<std::string> readTextAsCp437(const std::filesystem::path& file,
                                                         std::size_t maxBytes = SIZE_MAX);

// How reading a file in pieces ended.
enum class PieceReading {
    Done,       // every piece was handed on
    Stopped,    // the receiver asked to stop
    Unreadable, // the file could not be opened or read (nothing was handed on when that was
                // known before the first piece)
};

// The text readTextAsCp437(file) gives, handed to `piece` in order in pieces of at most some
// tens of kilobytes, so a file of any size is read in little memory. Whether the file is UTF-8
// is told from the whole file, so it is read twice: once to tell, once to hand it on. Reading
// stops when `piece` returns false.
PieceReading readTextAsCp437InPieces(const std::filesystem::path& file,
                                     const std::function<bool(std::string_view)>& piece);

// Splits text into lines at "\n", "\r\n" or a lone "\r"; a line end at the very end adds no
// empty line. Text from a DOS end-of-file mark (character 26) on is dropped.
std::vector<std::string> splitLines(std::string_view text);

} // namespace platform
