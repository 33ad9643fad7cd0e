/*
 * Interprets what is typed at the reminder prompts and words the replies, keeping no state of its
 * own.
 */
#include "horolux/reminder_entry.h"

namespace horolux {

bool disablesReminder(std::string_view entry) {
    return !entry.empty() && (entry[0] == '*' || entry[0] == 'o' || entry[0] == 'O');
}

std::string reminderTimeFromEntry(std::string_view entry) {
    // Eight zeros make every cut valid, even for an empty entry: "07.30" becomes "07.3000000000"
    // and yields 07:30:00.
    const std::string padded = std::string(entry) + "00000000";
    return padded.substr(0, 2) + ":" + padded.substr(3, 2) + ":" + padded.substr(6, 2);
}

std::string confirmationText(std::string_view reminderTime) {
    return "Reminder to sound at " + std::string(reminderTime) + " OK? (Y/N)";
}

bool asksAgain(const platform::Key& key) {
    return key.isCharAnyCase('n');
}

std::string messageForRow(std::string_view message) {
    constexpr std::size_t rowWidth = 40;
    return std::string(message.substr(0, rowWidth));
}

} // namespace horolux
