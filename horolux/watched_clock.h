#pragma once
// The system clock as the clock program hands it to the shell's TIME and DATE: every call
// goes to the real one, and a refusal to set it is remembered, so that the program can keep
// the shell's explanation on the screen until the user has read it.
#include "platform/console.h"

namespace horolux {

class WatchedSystemClock : public platform::SystemClock {
  public:
    explicit WatchedSystemClock(platform::SystemClock& inner) : inner_(inner) {}
    platform::ClockTime now() const override { return inner_.now(); }
    std::string setTime(int hour, int minute, int second) override;
    std::string setDate(int year, int month, int day) override;

    // True once after the clock refused to be set.
    bool takeRefusal();

  private:
    std::string noted(std::string why);

    platform::SystemClock& inner_;
    bool refused_ = false;
};

} // namespace horolux
