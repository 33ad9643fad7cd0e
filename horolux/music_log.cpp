/*
 * Gives the clock a hook that stamps each tune with the time and appends it to a file as one line.
 * The returned function shares ownership of a TuneLog, which closes its descriptor when the last
 * copy of the hook is gone. A negative descriptor marks a log that was given up, after a failed
 * open or the first bad write, and later writes then return at once.
 */
#include "horolux/music_log.h"

#include "platform/time_date_texts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace horolux {
namespace {

class TuneLog {
  public:
    TuneLog(const std::filesystem::path& file, std::ostream& errors)
        : file_(file), errors_(errors) {
        fd_ = ::open(file.c_str(),
                     O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (fd_ < 0) giveUp(errno);
    }
    ~TuneLog() {
        if (fd_ >= 0) ::close(fd_);
    }
    TuneLog(const TuneLog&) = delete;
    TuneLog& operator=(const TuneLog&) = delete;

    void write(const std::string& line) {
        if (fd_ < 0) return;
        const ssize_t n = ::write(fd_, line.data(), line.size());
        // A short write counts as a failure too; it sets no errno, so it is reported as ENOSPC.
        if (n == static_cast<ssize_t>(line.size())) return;
        giveUp(n < 0 ? errno : ENOSPC);
        ::close(fd_);
        fd_ = -1;
    }

  private:
    void giveUp(int error) {
        errors_ << "horolux: the music log " << file_.string() << " cannot be written ("
                << reason(error) << "); the clock goes on without it\n"
                << std::flush;
    }

    static std::string reason(int error) {
        if (error == ENXIO) return "a pipe with no reader";
        if (error == EAGAIN) return "its reader does not keep up";
        return std::strerror(error);
    }

    std::filesystem::path file_;
    std::ostream& errors_;
    int fd_ = -1;
};

} // namespace

std::function<void(std::string_view tune)> musicLog(const std::filesystem::path& file,
                                                    const platform::SystemClock& clock,
                                                    std::ostream& errors) {
    // std::function needs a callable it can copy and TuneLog forbids copying, so the copies share
    // one log; clock and errors stay references and must outlive them.
    auto log = std::make_shared<TuneLog>(file, errors);
    return [log, &clock](std::string_view tune) {
        log->write(platform::formatTime(clock.now(), platform::TimeLayout::TwoDigitFields) + ' ' +
                   std::string(tune) + '\n');
    };
}

} // namespace horolux
