#pragma once
// Resistances as the screens and the paper show them. With a nominal resistance of 100 ohms or
// less every resistance keeps the engineering form ("+138.500 Ω", "+1.500 kΩ"). Above it, where
// the readings run into kilo-ohms, a resistance from 1 kΩ up to 10 MΩ is written in ohms with
// three decimals ("+1328.475 Ω"), so that a Pt1000 or a 10 kΩ part shows its milliohms.
#include "ohmtrak/prt_model.h"
#include "shell/shell.h"

#include <string>

namespace ohmtrak {

// "+###.###" while the value fits it, with as many more digits before the point as it needs.
std::string ohmsText(double ohms);
// The nominal resistance: "+100.000", "+1000.000".
std::string nominalText(const PrtModel& model);
// A resistance field: the number, the separator, a prefix where there is one, and the unit.
std::string resistanceText(const shell::Shell& shell, const PrtModel& model, double ohms);

// At the cursor, on screen and, with hard copy, on paper.
void printResistanceField(shell::Shell& shell, const PrtModel& model, double ohms);
// The result field of a calculation line, the warning when outOfRange, and the line end.
void finishResistanceResult(shell::Shell& shell, const PrtModel& model, double ohms,
                            bool outOfRange);

} // namespace ohmtrak
