#include "horolux/pass_pacing.h"

namespace horolux {

int msUntilNextSecond(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const auto intoSecond = duration_cast<milliseconds>(now.time_since_epoch()) % seconds(1);
    return static_cast<int>(1001 - intoSecond.count());
}

} // namespace horolux
