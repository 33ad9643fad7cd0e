#pragma once
// The reminder time as the user types it: "07.30", "07:30:15", "0730", "*" or "off".
#include "platform/keys.h"

#include <string>
#include <string_view>

namespace horolux {

// An entry beginning with "*", "o" or "O" leaves no reminder set (it never equals a time).
bool disablesReminder(std::string_view entry);

// Any other entry, cut up by position: characters 1-2, 4-5 and 7-8 become hours, minutes and
// seconds, whatever stands at positions 3 and 6; what was not typed becomes 00.
std::string reminderTimeFromEntry(std::string_view entry);

// The confirmation line: "Reminder to sound at 07:30:00 OK? (Y/N)".
std::string confirmationText(std::string_view reminderTime);

// "N" or "n" at the confirmation asks for the time again; any other key accepts it.
bool asksAgain(const platform::Key& key);

// The message as row 25 can show it without scrolling: its first 40 characters.
std::string messageForRow(std::string_view message);

} // namespace horolux
