// The real ohmtrak in a pseudo-terminal: the wall time and peak memory of a 100,000-row block
// table with hard copy to a file, and the CPU time it takes while it waits in the main menu.
// Prints the figures; run it from a build: bench/ohmtrak/ohmtrak_program_bench.
#include "tests/e2e/harness/pty_session.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// utime + stime of a process, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t pos = text.rfind(')') + 2; // fields after the command name, from field 3
    long utime = 0;
    long stime = 0;
    std::sscanf(text.c_str() + pos, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime,
                &stime);
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The peak resident set (VmHWM) in kilobytes.
long peakKilobytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

long countLines(const fs::path& path) {
    std::ifstream in(path);
    long lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

void enter(e2e::PtySession& s, const std::string& text) {
    s.send(text + e2e::key::enter());
}

void measureIdle(e2e::PtySession& s) {
    const double before = cpuSeconds(s.pid());
    const auto start = std::chrono::steady_clock::now();
    s.waitFor([](const e2e::PtySession&) { return false; }, 5000);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpuSeconds(s.pid()) - before;
    std::printf("idle in the main menu: %.3f s CPU in %.1f s (%.2f %%)\n", cpu, wall,
                100 * cpu / wall);
}

void measureTable(e2e::PtySession& s, const fs::path& printout) {
    s.send("6" + e2e::key::enter() + "4" + e2e::key::enter());
    enter(s, "-200");
    enter(s, "799.99");
    enter(s, "0.01");
    s.waitForText("OK ? (Y/N)");
    s.settle();
    const auto start = std::chrono::steady_clock::now();
    s.send("y");
    if (!s.waitForText("Press Esc key to return to menu", 0, 600000)) {
        std::printf("the table did not finish\n");
        return;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("block table with hard copy: %ld print-out lines in %.2f s wall, %.2f s CPU, "
                "peak memory %ld kB\n",
                countLines(printout), wall, cpuSeconds(s.pid()), peakKilobytes(s.pid()));
}

} // namespace

int main() {
    const fs::path folder =
        fs::temp_directory_path() / ("ohmtrak_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path printout = folder / "printout.txt";
    {
        e2e::PtySession s;
        s.start(e2e::programPath("ohmtrak"), {}, {{"LPT1", printout.string()}}, 25, 80,
                folder.string());
        s.waitForText("Display Help", 23);
        s.settle();
        measureIdle(s);
        measureTable(s, printout);
        s.send(e2e::key::esc());
        s.settle();
        s.send(e2e::key::esc() + "y");
        s.waitExit();
    }
    fs::remove_all(folder);
    return 0;
}
