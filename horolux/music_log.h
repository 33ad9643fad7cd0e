#pragma once
// A log of the tunes the clock queues, for whoever wants to hear with their eyes: set
// HOROLUX_MUSIC_LOG to a file and every tune is appended to it as "hh:mm:ss <tune>".
#include "platform/console.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace horolux {

// A tune hook that appends each tune with the time of day to `file` and flushes it.
std::function<void(std::string_view tune)> musicLog(const std::filesystem::path& file,
                                                    const platform::SystemClock& clock);

} // namespace horolux
