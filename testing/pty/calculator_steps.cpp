/*
 * Drives a calculator through a PtySession in the order a test needs: start it, wait for its main
 * menu, send keys, read rows and leave. typeKeys and atMainMenu end with settle, so that the rows
 * read next come from a quiet screen. The row searches look at what the session holds at that
 * moment and do not wait.
 */
#include "testing/pty/calculator_steps.h"

#include <algorithm>

namespace e2e {

bool startCalculator(PtySession& s, std::string_view program, const EnvOverrides& env,
                     const std::string& workingDir, int rows, int cols,
                     const std::vector<std::string>& args) {
    s.start(programPath(program), args, env, rows, cols, workingDir);
    return atMainMenu(s);
}

// A 43-row terminal gives 23 + 18 / 2 = 32, while 25 rows or fewer give 23.
bool atMainMenu(PtySession& s, int timeoutMs) {
    // Row 23 of the screen, which a taller terminal shows centred.
    const int row = 23 + std::max(s.rows() - 25, 0) / 2;
    const bool shown = s.waitForText("Display Help", row, timeoutMs);
    s.settle();
    return shown;
}

void typeKeys(PtySession& s, std::string_view keys) {
    s.send(keys);
    s.pump(2000);
    s.settle();
}

void typeLine(PtySession& s, std::string_view text) {
    typeKeys(s, std::string(text) + key::enter());
}

// "12" becomes 1, Return, 2, Return.
std::string menuOptions(std::string_view digits) {
    std::string keys;
    for (char digit : digits) keys += {digit, '\r'};
    return keys;
}

std::string trimmed(std::string text) {
    // For text of blanks only the search gives npos, and npos + 1 is 0, so the whole text is
    // erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string trimmedRow(const PtySession& s, int row) {
    return trimmed(s.rowText(row));
}

// Rows count from 1, which leaves 0 free to mean not found.
int firstRowStartingWith(const PtySession& s, std::string_view text) {
    for (int r = 1; r <= s.rows(); ++r) {
        if (s.rowText(r).starts_with(text)) return r;
    }
    return 0;
}

int lastRowStartingWith(const PtySession& s, std::string_view text) {
    for (int r = s.rows(); r >= 1; --r) {
        if (s.rowText(r).starts_with(text)) return r;
    }
    return 0;
}

int lastRowWith(const PtySession& s, std::string_view text) {
    for (int r = s.rows(); r >= 1; --r) {
        if (s.rowText(r).find(text) != std::string::npos) return r;
    }
    return 0;
}

ExitResult exitCalculator(PtySession& s) {
    s.send(key::esc());
    if (!s.waitForText("Confirm exit to DOS? (Y/N)", 23)) return {};
    s.send("y");
    return s.waitExit();
}

} // namespace e2e
