#pragma once
// The program's own texts (code page 437 bytes: 0xEA is the ohm sign, 0xF8 the degree sign).
#include <string_view>

namespace ohmtrak::texts {

inline constexpr std::string_view programTitle = "OHMTRAK";
inline constexpr std::string_view displayName = "Ohm Desk";
inline constexpr std::string_view authorCredit = " Ohm Desk Team                   "; // 33
inline constexpr std::string_view bannerTitle = " PRT  Calculation ";

inline constexpr std::string_view ohm = "\xEA";
inline constexpr std::string_view resistancePattern = "+###.###";

inline constexpr std::string_view nominalDescription = "Change PRT nominal resistance.";
// Option 8's prompt row names its keys: a number is the nominal resistance, a letter opens the
// entry of a coefficient set.
inline constexpr std::string_view nominalPrompt =
    "R0 at 0 \xF8"
    "C (eg 100) or: P preset  C R0,A,B,C  D R0,alpha,delta,beta  F fit";
inline constexpr std::string_view presetPrompt = "Set number: ";
inline constexpr std::string_view certificatePrompt =
    "R0,A,B,C or without R0 (eg 100,3.9083e-3,-5.775e-7,-4.183e-12)";
inline constexpr std::string_view alphaDeltaBetaPrompt =
    "R0,alpha,delta,beta or without R0 (eg 100,0.00385055,1.49978574,0.10863383)";
inline constexpr std::string_view setSuffix = " coefficients";

inline constexpr std::string_view calculationSuffix = " calculation.";
inline constexpr std::string_view thermometerSuffix = "\xEA platinum resistance thermometers.";
inline constexpr std::string_view temperaturesIn = "Temperatures in ";
inline constexpr std::string_view validInputRange = "Valid input range";

} // namespace ohmtrak::texts
