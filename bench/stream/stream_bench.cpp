// voltex -t K - on long streams of values into a file: type K temperatures, and EMFs with
// --to-temperature, each beside the floor program reading and writing the same lines. Prints
// the wall time and lines a second of each run, the ratio to the floor, the processor time of
// each (voltex converts a long stream on a second thread, so its processor time is more than
// its wall time), and the peak memory of voltex for a short and the long stream.
//
// voltex_stream_bench [LINES] [FOLDER]: LINES (10,000,000 unless given) in files written to
// FOLDER (a new folder under /tmp unless given), removed at the end.
#include "platform/fixed_format.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Evenly spread values from low to high, one a line, with the given decimals and suffix.
void writeValues(const fs::path& file, long lines, double low, double high, int decimals,
                 const char* suffix) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) throw std::runtime_error("can not write " + file.string());
    char text[platform::fixedTextCapacity + 8];
    for (long i = 0; i < lines; ++i) {
        const double value =
            low + (high - low) * static_cast<double>(i) / static_cast<double>(lines);
        char* end = platform::formatFixed(text, value, decimals);
        for (const char* s = suffix; *s != '\0'; ++s) *end++ = *s;
        *end++ = '\n';
        std::fwrite(text, 1, static_cast<std::size_t>(end - text), out);
    }
    std::fclose(out);
}

struct Run {
    double seconds = 0;
    double cpuSeconds = 0; // user and system time over all threads
    long peakKb = 0;
};

double secondsOf(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

Run run(const std::vector<std::string>& argv, const fs::path& in, const fs::path& out) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int input = ::open(in.c_str(), O_RDONLY);
        const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed");
    return {std::chrono::duration<double>(end - start).count(),
            secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime), usage.ru_maxrss};
}

// The best of three runs: the machine's other work only ever adds time.
Run best(const std::vector<std::string>& argv, const fs::path& in, const fs::path& out) {
    Run fastest = run(argv, in, out);
    for (int i = 0; i < 2; ++i) {
        const Run again = run(argv, in, out);
        if (again.seconds < fastest.seconds) fastest = again;
    }
    return fastest;
}

void report(const char* what, long lines, const Run& program, const Run& floor) {
    std::printf("%s: voltex %.3f s, %.2f M lines/s; floor %.3f s, %.2f M lines/s; "
                "ratio %.2f; processor time %.3f s against %.3f s, ratio %.2f; "
                "peak memory %ld kB\n",
                what, program.seconds, static_cast<double>(lines) / program.seconds / 1e6,
                floor.seconds, static_cast<double>(lines) / floor.seconds / 1e6,
                program.seconds / floor.seconds, program.cpuSeconds, floor.cpuSeconds,
                program.cpuSeconds / floor.cpuSeconds, program.peakKb);
}

} // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 10'000'000;
    const fs::path binaries = fs::canonical("/proc/self/exe").parent_path();
    const fs::path folder =
        argc > 2 ? fs::path(argv[2])
                 : fs::temp_directory_path() / ("voltex_stream_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    try {
        const std::string voltex = (binaries / "voltex").string();
        const std::string floor = (binaries / "stream_floor").string();
        const fs::path out = folder / "rows.txt";
        // Type K's range under IPTS-68, and the EMFs from -200 degrees up, where its inverse
        // finds every temperature.
        writeValues(folder / "temperatures.txt", lines, -270, 1372, 3, "");
        writeValues(folder / "emfs.txt", lines, -5.891, 54.875, 4, "m");
        writeValues(folder / "short.txt", lines / 10, -270, 1372, 3, "");
        const Run forward = best({voltex, "-t", "K", "-"}, folder / "temperatures.txt", out);
        const Run forwardFloor = best({floor}, folder / "temperatures.txt", out);
        report("temperatures", lines, forward, forwardFloor);
        const Run inverse =
            best({voltex, "-t", "K", "--to-temperature", "-"}, folder / "emfs.txt", out);
        const Run inverseFloor = best({floor}, folder / "emfs.txt", out);
        report("emfs", lines, inverse, inverseFloor);
        const Run shortRun = run({voltex, "-t", "K", "-"}, folder / "short.txt", out);
        std::printf("peak memory: %ld lines %ld kB, %ld lines %ld kB\n", lines / 10,
                    shortRun.peakKb, lines, forward.peakKb);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "voltex_stream_bench: %s\n", e.what());
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
    return 0;
}
