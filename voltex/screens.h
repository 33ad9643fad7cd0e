#pragma once
// The thermocouple calculator's screens: title banner, type option and panel, calculation
// heading and the two result lines.
#include "shell/remembered_settings.h"
#include "shell/shell.h"
#include "voltex/voltex.h"

namespace voltex {

void drawTitleBanner(shell::Shell& shell);

// Option 8: letters and Left/Right choose the type, I switches the standard and C asks for the
// reference junction; the panel is redrawn after every key.
void handleTypeKey(Voltex& voltex, shell::Shell& shell, const platform::Key& key);

// Asks for the reference junction's temperature in the selected scale on rows 23 and 24. True
// when the value was taken or Return alone kept it; false when it was refused and the old
// value kept, with " Invalid input " left on row 24 until the menu's next key.
bool enterReferenceJunction(Voltex& voltex, shell::Shell& shell);
void showTypePanel(const Voltex& voltex, shell::Shell& shell); // rows 17 to 19

// Clears the screen and writes the heading with the valid input range (and prints it with hard
// copy on).
void showCalculationHeading(const Voltex& voltex, shell::Shell& shell);

// One result line each: a temperature in the selected scale, or an EMF in volts.
void temperatureToEmfLine(const Voltex& voltex, shell::Shell& shell, double x);
void emfToTemperatureLine(const Voltex& voltex, shell::Shell& shell, double x);

// Registers the error handler, shows the title and "Reading constants", sets the starting
// values and runs the main menu; ends by throwing platform::ProgramExit. start and settings
// hold the type, standard, reference junction, direction and scale to start with; they are
// kept in place's file when the program ends.
[[noreturn]] void runVoltex(platform::ConsoleServices& console, const Voltex& start = {},
                            const shell::ShellState& settings = {},
                            const shell::SettingsPlace& place = {});

} // namespace voltex
