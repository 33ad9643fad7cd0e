// The share of one processor core that the real clock program takes while it runs in a window
// on a virtual X display: horolux_cpu_bench [seconds] (30 unless told).
#include "testing/horolux/x_session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// User and system time of a process so far, in seconds.
double processorSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2)); // after the command name
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::stod(field); // utime, stime
    }
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    horolux::e2e::XSession x;
    const auto log = std::filesystem::temp_directory_path() /
                     ("horolux-cpu-bench-" + std::to_string(::getpid()) + ".log");
    horolux::e2e::RunningProgram program({HOROLUX_PROGRAM, {{"DISPLAY", x.display()}}, log});
    if (!horolux::e2e::findWindow(x, program.pid(), 10s)) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    std::this_thread::sleep_for(2s); // past start-up
    const double before = processorSeconds(program.pid());
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double used = processorSeconds(program.pid()) - before;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("horolux in a window for %.1f s: %.3f s of processor time, %.2f %% of one core\n",
                wall, used, 100.0 * used / wall);
    std::filesystem::remove(log);
    return 0;
}
