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
inline constexpr std::string_view nominalPrompt = "Enter nominal PRT resistance at 0 \xF8"
                                                  "C [eg- enter 100 for std. Pt100 PRT]";

inline constexpr std::string_view calculationSuffix = " calculation.";
inline constexpr std::string_view thermometerSuffix = "\xEA platinum resistance thermometers.";
inline constexpr std::string_view temperaturesIn = "Temperatures in ";
inline constexpr std::string_view validInputRange = "Valid input range";

} // namespace ohmtrak::texts
