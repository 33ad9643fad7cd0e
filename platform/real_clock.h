#pragma once
// The operating system's clock, in local time. Setting it needs administrator rights.
#include "platform/system_clock.h"

namespace platform {

class RealSystemClock : public SystemClock {
  public:
    ClockTime now() const override;
    [[nodiscard]] std::optional<std::string> setTime(int hour, int minute, int second) override;
    [[nodiscard]] std::optional<std::string> setDate(int year, int month, int day) override;
};

// The sentence for a failed clock_settime with this errno value.
std::string clockRefusal(int errorNumber);

} // namespace platform
