#pragma once
// The steps every end-to-end test of a calculator (voltex, ohmtrak) takes: start it at its
// main menu, type keys and lines the way a user does, find rows, and leave through the exit
// question.
#include "testing/pty/pty_session.h"

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// Starts the calculator in a terminal of rows x cols with the given environment, working
// folder and arguments and waits until its main menu is drawn. False when the menu did not come.
bool startCalculator(PtySession& s, std::string_view program, const EnvOverrides& env,
                     const std::string& workingDir, int rows = 25, int cols = 80,
                     const std::vector<std::string>& args = {});
// Waits for the main menu's key line (row 23 of the screen, wherever the terminal shows it) and
// for the screen to be quiet.
bool atMainMenu(PtySession& s, int timeoutMs = 3000);

// Sends the keys, waits for the program's answer to begin and then until the screen is quiet.
void typeKeys(PtySession& s, std::string_view keys);
// The text and Return, as typeKeys.
void typeLine(PtySession& s, std::string_view text);
// Menu options chosen one after the other: each digit followed by Return.
std::string menuOptions(std::string_view digits);

// The text without its trailing blanks; a row of the screen so.
std::string trimmed(std::string text);
std::string trimmedRow(const PtySession& s, int row);
// The first or last row that starts with the text, or 0.
int firstRowStartingWith(const PtySession& s, std::string_view text);
int lastRowStartingWith(const PtySession& s, std::string_view text);
// The last row holding the text anywhere, or 0.
int lastRowWith(const PtySession& s, std::string_view text);

// Esc at the main menu, then "y" at "Confirm exit to DOS? (Y/N)". ended is false when the
// question did not come or the program did not end.
ExitResult exitCalculator(PtySession& s);

} // namespace e2e
