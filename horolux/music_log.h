#pragma once
// A log of the tunes the clock queues, for whoever wants to hear with their eyes: set
// HOROLUX_MUSIC_LOG to a file and every tune is appended to it as "hh:mm:ss <tune>".
#include "platform/system_clock.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

namespace horolux {

// A tune hook that appends each tune with the time of day to `file`, one write a line. The
// clock never waits on it: the file is opened and written without blocking, so a pipe with no
// reader, or one whose reader stops, gives an error instead of a hang. A log that cannot be
// opened or written is reported once on `errors` and then left alone; the clock goes on.
std::function<void(std::string_view tune)> musicLog(const std::filesystem::path& file,
                                                    const platform::SystemClock& clock,
                                                    std::ostream& errors);

} // namespace horolux
