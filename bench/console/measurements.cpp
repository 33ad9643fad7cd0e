#include "bench/console/measurements.h"

#include "tests/e2e/harness/pty_session.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace bench::console {

namespace {

// Output counts as complete after this long without a byte.
constexpr int quietMs = 200;

// utime + stime of a process, in clock ticks (fields 14 and 15 of /proc/<pid>/stat).
long long cpuTicks(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto afterName = stat.rfind(')'); // the name may hold spaces
    if (afterName == std::string::npos) throw std::runtime_error("can not read " + stat);
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) utime = std::stoll(field);
        if (index == 15) stime = std::stoll(field);
    }
    return utime + stime;
}

void startReady(e2e::PtySession& session, const BenchOptions& options) {
    session.start(options.program, options.args);
    if (!session.waitForText(options.ready, 0, 10'000))
        throw std::runtime_error("\"" + options.ready + "\" did not show:\n" +
                                 session.screenText());
    for (const auto& key : options.setupKeys) {
        session.send(key);
        session.settle(quietMs);
    }
    session.settle(quietMs);
}

} // namespace

double idleCpuPercent(const BenchOptions& options) {
    e2e::PtySession session;
    startReady(session, options);
    const long long before = cpuTicks(session.pid());
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(options.idleSeconds);
    while (std::chrono::steady_clock::now() < end) session.pump(100); // reads any output
    const long long after = cpuTicks(session.pid());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 100.0 * static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
           seconds;
}

ByteFigures bytesPerMove(const BenchOptions& options) {
    e2e::PtySession session;
    startReady(session, options);
    ByteFigures figures;
    figures.firstScreen = session.bytesReceived();
    figures.fewest = static_cast<std::size_t>(-1);
    std::size_t total = 0;
    for (int move = 0; move < options.moves; ++move) {
        const std::size_t before = session.bytesReceived();
        session.send(options.moveKeys[static_cast<std::size_t>(move) % options.moveKeys.size()]);
        session.pump(2'000); // the first byte of the answer
        session.settle(quietMs);
        const std::size_t sent = session.bytesReceived() - before;
        total += sent;
        figures.fewest = std::min(figures.fewest, sent);
        figures.most = std::max(figures.most, sent);
    }
    figures.perMove = static_cast<double>(total) / options.moves;
    return figures;
}

} // namespace bench::console
