#pragma once
// The reminder: a time of day and a message. At that time the message appears at the bottom
// of the clock screen and the alarm tune plays; it sounds again every day until changed.
#include "horolux/clock.h"

#include <string_view>

namespace horolux {

// F8: asks for the time and the message, then rebuilds the clock screen.
[[noreturn]] void setReminder(Clock& clock);

// Shows the message (if there is one) on rows 24 and 25 and queues the alarm tune. The cursor
// is left where it was, so a pass or a dialog interrupted by F5 goes on undisturbed.
void soundReminder(Clock& clock);

} // namespace horolux
