#include "horolux/clock_texts.h"

#include "horolux/time_words.h"

namespace horolux {

void sayTime(Clock& clock, const ClockReading& reading) {
    auto& console = clock.graphics.console();
    console.moveCursor(1, 1);
    console.printText(
        timeInWords(clock.state.words, reading.displayHour, reading.minuteText, reading.meridiem));
    console.newLine();
}

std::string shownDate(const ClockReading& reading) {
    return reading.dayText + "-" + reading.monthText + "-" + reading.yearText;
}

void writeDigitalTime(Clock& clock, const ClockReading& reading) {
    auto& console = clock.graphics.console();
    console.moveCursor(1, 32);
    console.printText(reading.timeText);
    console.newLine();
    console.moveCursor(2, 32);
    console.printText(shownDate(reading));
    console.newLine();
}

void writeHelpLine(Clock& clock) {
    auto& console = clock.graphics.console();
    console.moveCursor(25, 1);
    console.printText(" F1 Help                    F8 Reminder");
}

} // namespace horolux
