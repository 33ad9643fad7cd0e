// The reminder time entry: whatever was typed, the reminder is off or a text in the form of the
// clock's "hh:mm:ss" taken position by position from the entry, and the confirmation fits one
// 40-column row.
#include "fuzz_check.h"
#include "horolux/reminder_entry.h"

namespace {

constexpr std::size_t rowWidth = 40;

void checkTime(std::string_view entry, const std::string& time) {
    fuzz::require(time.size() == 8 && time[2] == ':' && time[5] == ':', "the form hh:mm:ss");
    // Characters 1-2, 4-5 and 7-8 of the entry, 0 where nothing was typed.
    constexpr std::size_t positions[6] = {0, 1, 3, 4, 6, 7};
    for (std::size_t p : positions) {
        const char typed = p < entry.size() ? entry[p] : '0';
        fuzz::require(time[p] == typed, "each place comes from the same place of the entry");
    }
    fuzz::require(horolux::confirmationText(time).size() <= rowWidth,
                  "the confirmation fits one row");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entry = fuzz::asText(data, size);
    const bool off = horolux::disablesReminder(entry);
    fuzz::require(off ==
                      (!entry.empty() && (entry[0] == '*' || entry[0] == 'o' || entry[0] == 'O')),
                  "only '*' or 'off' turns the reminder off");
    if (!off) checkTime(entry, horolux::reminderTimeFromEntry(entry));
    const std::string message = horolux::messageForRow(entry);
    fuzz::require(message.size() <= rowWidth && entry.substr(0, message.size()) == message,
                  "the message shown is the start of the message, within one row");
    return 0;
}
