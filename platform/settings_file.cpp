/*
 * Finds, reads, composes and replaces a small settings file. Reading loads a bounded amount of
 * text, checks the first line and hands each later line to a parser that adds a setting or names
 * the fault; the first fault drops the settings gathered so far. Writing puts the text into a
 * temporary file that then takes the old one's place. A missing file is reported apart from a
 * refused one, so a caller can tell the two from each other.
 */
#include "platform/settings_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value != '/') return std::nullopt;
    return fs::path(value);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // For " a b " first is 1 and the last match is 3, so 3 characters are kept: "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole file, at most limit + 1 bytes of it; nothing when it can not be read. Anything but
// a plain file (a folder, a pipe that would wait for a writer, a device) counts as EINVAL.
std::optional<std::string> readAtMost(const fs::path& file, std::size_t limit, int& error) {
    // O_NONBLOCK keeps the open from waiting for a pipe's writer. The type is then checked on the
    // open descriptor, so it is that of the very file being read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        // errno belongs to the open only when that failed, and is taken before close could change
        // it.
        error = fd < 0 ? errno : EINVAL;
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // Stops after the chunk that passes the limit, so the text can be up to 4096 bytes over
        // it; the caller refuses it by its size.
        if (text.size() > limit) break;
    }
    ::close(fd);
    // Relies on the caller having set error to 0, since a successful read never writes it.
    if (error != 0) return std::nullopt;
    return text;
}

std::string lineFault(std::size_t number, std::string_view what) {
    return "line " + std::to_string(number) + ": " + std::string(what);
}

bool hasControlCharacter(std::string_view line) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be
    // negative and count as control characters.
    for (const char c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7f') return true;
    return false;
}

// One line after the first: a setting added to lines, or why the line is refused.
std::optional<std::string> takeLine(std::string_view line, std::size_t number,
                                    SettingsLines& lines) {
    if (line.size() > settingsLineLimit) return lineFault(number, "too long");
    if (hasControlCharacter(line)) return lineFault(number, "a control character");
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '#') return std::nullopt;
    // The first '=' divides the line, so "a = b=c" gives the key "a" and the value "b=c". An empty
    // value is accepted.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return lineFault(number, "no '=' in it");
    const std::string key(trimmed(text.substr(0, equals)));
    if (key.empty()) return lineFault(number, "no name before '='");
    for (const auto& [known, value] : lines)
        if (known == key) return lineFault(number, key + " given twice");
    lines.emplace_back(key, std::string(trimmed(text.substr(equals + 1))));
    return std::nullopt;
}

SettingsRead refused(std::string problem) {
    SettingsRead read;
    read.found = true;
    read.problem = std::move(problem);
    return read;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // write may take only part of the text; the next round goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::optional<fs::path> settingsFilePath(std::string_view program) {
    std::optional<fs::path> folder = absoluteFromEnvironment("XDG_CONFIG_HOME");
    if (!folder) {
        folder = absoluteFromEnvironment("HOME");
        if (!folder) return std::nullopt;
        *folder /= ".config";
    }
    return *folder / program / "settings.conf";
}

SettingsRead readSettingsFile(const fs::path& file, std::string_view firstLine) {
    int error = 0;
    const std::optional<std::string> text = readAtMost(file, settingsFileLimit, error);
    if (!text) {
        // ENOTDIR means that a folder in the path is really a file, so the settings file can not
        // exist either.
        if (error == ENOENT || error == ENOTDIR) return {};
        if (error == EINVAL) return refused("not a plain file");
        return refused(std::string("can not be read (") + std::strerror(error) + ")");
    }
    if (text->size() > settingsFileLimit)
        return refused("longer than " + std::to_string(settingsFileLimit) + " bytes");
    SettingsRead read;
    read.found = true;
    std::string_view rest = *text;
    for (std::size_t number = 1; !rest.empty(); ++number) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Drops the line together with its '\n'. A last line without one uses up the rest, and a
        // final '\n' does not add an empty line to the count.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (number == 1) {
            if (line != firstLine)
                return refused("the first line is not \"" + std::string(firstLine) + "\"");
            continue;
        }
        if (auto problem = takeLine(line, number, read.lines)) return refused(*problem);
    }
    // An empty text never enters the loop, so its missing first line has to be caught here.
    if (text->empty()) return refused("empty");
    return read;
}

std::string settingsText(std::string_view firstLine, const std::vector<std::string>& comments,
                         const SettingsLines& lines) {
    // The strings are written as given: a key, value or comment must hold no line end, and a key
    // no '=' or leading '#', to read back the same.
    std::string text = std::string(firstLine) + "\n";
    for (const std::string& comment : comments) text += "# " + comment + "\n";
    for (const auto& [key, value] : lines) text += key + " = " + value + "\n";
    return text;
}

bool replaceFile(const fs::path& file, std::string_view text) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The return value is also false for a folder that already exists, so only error tells of a
    // failure.
    if (error) return false;
    // Being in the same folder keeps the rename within one file system. mkostemp replaces the X's
    // in place, after which name is the real path.
    std::string name = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // The data is forced to disk before the rename, so that a crash can not leave the new name on
    // contents that were never written.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // close can be the first call to report a failed write on some file systems, so its result
    // counts too.
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(name.c_str(), file.c_str()) == 0) return true;
    ::unlink(name.c_str());
    return false;
}

} // namespace platform
