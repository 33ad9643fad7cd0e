#pragma once
// The settings of the thermometer a user can change: its nominal resistance and its coefficient
// set. Option 8's screen and the command line both set them here, so both refuse the same
// values with the same words. A refused value leaves the model as it was.
#include "ohmtrak/prt_model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohmtrak {

// Above the highest the resistances no longer fit the fields of the screen and the paper; below
// the lowest the nominal resistance's own field, in ohms to three decimals, would show nothing
// of it.
constexpr double lowestNominalResistance = 1e-3; // ohms
constexpr double highestNominalResistance = 1e6; // ohms

// Each returns why the value was refused (a sentence of at most 60 characters), or nothing
// when the model took it.
std::optional<std::string_view> setNominalResistance(PrtModel& model, double ohms);
std::optional<std::string_view> setCoefficients(PrtModel& model, const CoefficientSet& set);
// Both or neither: a certificate's R0 with its coefficients.
std::optional<std::string_view> setThermometer(PrtModel& model, double ohms,
                                               const CoefficientSet& set);

// A refusal's sentence as a clause after something else: "a nominal resistance must be above
// zero".
std::string refusalClause(std::string_view sentence);

// The text of --coefficients: the name of a set of the table ("iec60751"), or A,B,C as plain
// numbers ("3.9083e-3,-5.775e-7,-4.183e-12"). Empty when the text is neither; the set it gives
// is checked when setCoefficients takes it.
std::optional<CoefficientSet> parseCoefficientsOption(std::string_view text);

// Plain numbers separated by commas ("100, 3.9083e-3"), each with an optional sign, decimals
// and exponent and nothing else; empty when any part is not such a number.
std::optional<std::vector<double>> parseNumberList(std::string_view text);

} // namespace ohmtrak
