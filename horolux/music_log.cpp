#include "horolux/music_log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace horolux {

std::string timeTextOf(const platform::ClockTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour % 100, t.minute % 100,
                  t.second % 100);
    return text;
}

std::function<void(std::string_view tune)> musicLog(const std::filesystem::path& file,
                                                    const platform::SystemClock& clock) {
    auto out = std::make_shared<std::ofstream>(file, std::ios::app);
    return [out, &clock](std::string_view tune) {
        *out << timeTextOf(clock.now()) << ' ' << tune << '\n';
        out->flush();
    };
}

} // namespace horolux
