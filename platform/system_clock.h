#pragma once
// The system clock as TIME and DATE see it. Tests use a fake; nothing else sets the real one.
#include <optional>
#include <string>

namespace platform {

struct ClockTime {
    int year, month, day, hour, minute, second;
};

class SystemClock {
  public:
    virtual ~SystemClock() = default;
    virtual ClockTime now() const = 0;
    // Each returns nothing when the clock was set, or a plain sentence saying why it was not.
    [[nodiscard]] virtual std::optional<std::string> setTime(int hour, int minute, int second) = 0;
    [[nodiscard]] virtual std::optional<std::string> setDate(int year, int month, int day) = 0;
};

} // namespace platform
