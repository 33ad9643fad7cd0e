#include "horolux/music_log.h"

#include "horolux/clock_reading.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace horolux {

std::function<void(std::string_view tune)> musicLog(const std::filesystem::path& file,
                                                    const platform::SystemClock& clock) {
    auto out = std::make_shared<std::ofstream>(file, std::ios::app);
    return [out, &clock](std::string_view tune) {
        *out << timeTextOf(clock.now()) << ' ' << tune << '\n';
        out->flush();
    };
}

} // namespace horolux
