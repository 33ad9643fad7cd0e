#pragma once
// A program's settings file: where it lives, and reading and writing its plain "key = value"
// lines. The file is small and meant to be read and edited by a person: a first line naming
// what it is, comment lines starting with "#", blank lines, and one setting a line. What the
// keys mean is the program's business; this layer only keeps the text sound.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The settings in the order they are written: key, value.
using SettingsLines = std::vector<std::pair<std::string, std::string>>;

// Limits past which a file is not a settings file of ours.
constexpr std::size_t settingsLineLimit = 200;   // bytes a line, without its line end
constexpr std::size_t settingsFileLimit = 16384; // bytes

// $XDG_CONFIG_HOME/<program>/settings.conf, or $HOME/.config/<program>/settings.conf when
// XDG_CONFIG_HOME is unset, empty or not absolute; nothing when neither gives an absolute path.
std::optional<std::filesystem::path> settingsFilePath(std::string_view program);

struct SettingsRead {
    bool found = false;  // false: there is no file, which is no fault
    SettingsLines lines; // when found and sound
    // Why a file that is there was refused, in a few words ("line 3: no '=' in it"); nothing
    // when it was read.
    std::optional<std::string> problem;
};

// Reads the file, whose first line must be `firstLine` exactly. A line end may be "\n" or
// "\r\n". Refused: a file that can not be read or is not a plain file (a folder, a pipe), a
// file that is too long or holds a line that is too long,
// a control character, a line without "=", an empty key or a key given twice.
SettingsRead readSettingsFile(const std::filesystem::path& file, std::string_view firstLine);

// The text of a settings file: firstLine, the comment lines (each written after "# "), then
// "key = value" a line.
std::string settingsText(std::string_view firstLine, const std::vector<std::string>& comments,
                         const SettingsLines& lines);

// Writes text as the whole file, making its folder if need be: into a temporary file in the
// same folder, then renamed over the old one, so that the file is always either the old or the
// new text. False when that could not be done (the old file, if any, is then unchanged).
bool replaceFile(const std::filesystem::path& file, std::string_view text);

} // namespace platform
