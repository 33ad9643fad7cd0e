/*
 * Writes the clock screen's texts through the console, each at a fixed place, so that a new text
 * lands on the old one.
 */
#include "horolux/clock_texts.h"

#include "horolux/time_words.h"
#include "platform/time_date_texts.h"

namespace horolux {

void sayTime(Clock& clock, const ClockReading& reading) {
    auto& console = clock.graphics.console();
    console.moveCursor(1, 1);
    console.printText(
        timeInWords(clock.state.words, reading.displayHour, reading.minute, reading.meridiem));
    console.newLine();
}

// clockPass calls this after sayTime, so from column 32 of row 1 the digits go over anything the
// words put there.
void writeDigitalTime(Clock& clock, const ClockReading& reading) {
    auto& console = clock.graphics.console();
    console.moveCursor(1, 32);
    console.printText(platform::formatTime(reading.time, platform::TimeLayout::TwoDigitFields));
    console.newLine();
    console.moveCursor(2, 32);
    console.printText(platform::formatDate(reading.time, platform::DateLayout::DayFirstShortYear));
    console.newLine();
}

// Written when the screen is built and not on each pass, so it has to follow the clearing that
// would wipe it.
void writeHelpLine(Clock& clock) {
    auto& console = clock.graphics.console();
    console.moveCursor(25, 1);
    console.printText(" F1 Help                    F8 Reminder");
}

} // namespace horolux
