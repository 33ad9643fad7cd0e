/*
 * Handles both ends of the reminder, asking for it and sounding it. The time and the message live
 * in the clock's state, where setReminder writes them and soundReminder reads the message.
 * setReminder ends by rebuilding the clock screen whether or not a time was accepted.
 */
#include "horolux/reminder.h"

#include "horolux/chime_schedule.h"
#include "horolux/chimes.h"
#include "horolux/reminder_entry.h"

namespace horolux {
namespace {

// Asks for the time until the user accepts it; false when the entry disabled the reminder.
bool askReminderTime(Clock& clock) {
    auto& console = clock.graphics.console();
    auto& s = clock.state;
    for (;;) {
        console.clearScreen();
        console.printText("Enter time HH.MM.SS (* to disable)");
        console.newLine();
        // The raw entry goes straight into the state, so a disabling one such as "*" stays there
        // as the reminder time, and the old message is kept.
        s.reminderTime = console.readLine("", true, true);
        if (disablesReminder(s.reminderTime)) return false;
        s.reminderTime = reminderTimeFromEntry(s.reminderTime);
        console.printText(confirmationText(s.reminderTime));
        console.newLine();
        if (!asksAgain(console.waitKey())) return true;
    }
}

} // namespace

void setReminder(Clock& clock) {
    if (askReminderTime(clock)) {
        auto& console = clock.graphics.console();
        console.newLine();
        console.printText("Message");
        console.newLine();
        clock.state.reminderMessage = console.readLine("", true, true);
    }
    restartClockScreen();
}

void soundReminder(Clock& clock) {
    auto& console = clock.graphics.console();
    const auto& message = clock.state.reminderMessage;
    if (!message.empty()) {
        const int row = console.cursorRow();
        const int column = console.cursorColumn();
        console.moveCursor(25, 1);
        // Forty blanks go first, so that a shorter message leaves no tail of a longer one.
        console.printText(std::string(40, ' '));
        console.moveCursor(25, 1);
        console.printText(messageForRow(message));
        console.moveCursor(24, 1);
        console.printText("F2 Clear");
        console.moveCursor(row, column);
    }
    queueTunes(clock, {std::string(alarmTune)});
}

} // namespace horolux
