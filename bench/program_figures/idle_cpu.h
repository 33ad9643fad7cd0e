#pragma once
// Processor time of a program in a pseudo-terminal while it waits for a key.
#include "testing/pty/pty_session.h"

namespace bench::program_figures {

// Percent of one core the session's program uses over the next `seconds`, while its output
// is read and no key is sent.
double idleCpuPercent(e2e::PtySession& session, int seconds);

} // namespace bench::program_figures
