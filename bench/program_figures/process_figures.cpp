/*
 * Reads the kernel's text files for a process afresh on each call and picks out single values, by
 * position in stat and by name in status.
 */
#include "bench/program_figures/process_figures.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace bench::program_figures {

long long cpuTicks(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto afterName = stat.rfind(')'); // the name may hold spaces
    if (afterName == std::string::npos) throw std::runtime_error("can not read " + stat);
    // Skips the parenthesis and the space, so the first word read is field 3, where the loop
    // starts counting.
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) utime = std::stoll(field);
        if (index == 15) stime = std::stoll(field);
    }
    return utime + stime;
}

double cpuSeconds(pid_t pid) {
    return static_cast<double>(cpuTicks(pid)) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long statusKb(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // The colon makes the whole name match, not just a prefix; std::stol skips the blanks and
    // stops before the unit.
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

} // namespace bench::program_figures
