/*
 * Each figure comes from a fresh session that is first brought to the same quiet, ready screen.
 * From there one measurement leaves the program alone and the other sends keys one at a time,
 * taking differences of the session's running byte count.
 */
#include "bench/console/measurements.h"

#include "bench/program_figures/idle_cpu.h"
#include "testing/pty/pty_session.h"

#include <algorithm>
#include <stdexcept>

namespace bench::console {

namespace {

// Output counts as complete after this long without a byte.
constexpr int quietMs = 200;

void startReady(e2e::PtySession& session, const BenchOptions& options) {
    session.start(options.program, options.args);
    if (!session.waitForText(options.ready, 0, 10'000))
        throw std::runtime_error("\"" + options.ready + "\" did not show:\n" +
                                 session.screenText());
    // Each key's output settles before the next key goes out, so a menu can open before it is
    // used.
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
    return program_figures::idleCpuPercent(session, options.idleSeconds);
}

ByteFigures bytesPerMove(const BenchOptions& options) {
    e2e::PtySession session;
    startReady(session, options);
    ByteFigures figures;
    figures.firstScreen = session.bytesReceived();
    // The largest size_t, so the first move's count replaces it.
    figures.fewest = static_cast<std::size_t>(-1);
    std::size_t total = 0;
    for (int move = 0; move < options.moves; ++move) {
        const std::size_t before = session.bytesReceived();
        // Keys are taken in rotation: with two keys, moves 0, 1, 2 send the first, second, first.
        session.send(options.moveKeys[static_cast<std::size_t>(move) % options.moveKeys.size()]);
        // Without this wait, a slow answer could be mistaken for the quiet that ends a move.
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
