/*
 * Keeps a table recording as one flat binary file: a magic number, the two screen sizes, the
 * cursor, then three vectors, each led by its length. save and load must take the fields in the
 * same order, because nothing in the file marks where one ends. Stream errors are not tested at
 * each step; they stay set in the stream until the single test at the end of save or load.
 */
#include "bench/screen_table/table_recording.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <type_traits>

namespace bench::screen_table {

namespace {

// Leads the file, so that load turns away another kind of file before it takes any length from it.
constexpr std::uint32_t magic = 0x54425331; // "TBS1"

// Written and read as their bytes, by the same build.
static_assert(std::is_trivially_copyable_v<platform::Cell>);
static_assert(std::is_trivially_copyable_v<platform::CursorState>);

template <typename T> void writeValue(std::ofstream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T> void writeVector(std::ofstream& out, const std::vector<T>& values) {
    writeValue(out, static_cast<std::uint64_t>(values.size()));
    out.write(reinterpret_cast<const char*>(values.data()),
              static_cast<std::streamsize>(values.size() * sizeof(T)));
}

template <typename T> T readValue(std::ifstream& in) {
    // Zeroed first, so a read that gets no bytes yields 0: an empty file then fails the magic test
    // in load.
    T value{};
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

template <typename T> std::vector<T> readVector(std::ifstream& in) {
    std::vector<T> values(readValue<std::uint64_t>(in));
    in.read(reinterpret_cast<char*>(values.data()),
            static_cast<std::streamsize>(values.size() * sizeof(T)));
    return values;
}

} // namespace

void save(const TableRecording& r, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    writeValue(out, magic);
    writeValue(out, r.rows);
    writeValue(out, r.columns);
    writeValue(out, r.cursor);
    writeVector(out, r.screen);
    writeVector(out, r.steps);
    writeVector(out, r.cells);
    // Flushing before the test brings out errors of bytes still in the buffer, which the
    // destructor would swallow.
    if (!out.flush()) throw std::runtime_error("can not write " + file.string());
}

TableRecording load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (readValue<std::uint32_t>(in) != magic)
        throw std::runtime_error(file.string() + " is no table recording");
    TableRecording r;
    r.rows = readValue<int>(in);
    r.columns = readValue<int>(in);
    r.cursor = readValue<platform::CursorState>(in);
    r.screen = readVector<platform::Cell>(in);
    r.steps = readVector<int>(in);
    r.cells = readVector<platform::Cell>(in);
    // With 25 rows and 80 columns the screen must hold 2,000 cells.
    if (!in || r.screen.size() != static_cast<std::size_t>(r.rows * r.columns))
        throw std::runtime_error(file.string() + " is cut short");
    return r;
}

} // namespace bench::screen_table
