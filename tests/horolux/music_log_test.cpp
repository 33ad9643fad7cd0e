// The tune log: lines appended as the clock queues tunes, and a log that cannot be written is
// reported once and never holds the clock.
#include "horolux/music_log.h"
#include "testing/headless.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace horolux {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class MusicLog : public ::testing::Test {
  public:
    fs::path fifoPath() const { return fifo; }
    fs::path folderPath() const { return folder; }

  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("horolux_music_log_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        fifo = folder / "fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Makes the log and queues `tunes` tunes through it; false when that did not end in time.
    // A call held in open() or write() on the pipe is set free by a reader that opens and
    // leaves, so a failing test ends instead of hanging.
    bool logTunes(const fs::path& file, int tunes) {
        auto done = std::async(std::launch::async, [&] {
            auto hook = musicLog(file, clock, errors);
            for (int i = 0; i < tunes; ++i) hook("mb ms t60 o1 l1 a");
        });
        if (done.wait_for(5s) == std::future_status::ready) return true;
        while (done.wait_for(100ms) != std::future_status::ready) {
            const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            char sink[4096];
            while (::read(reader, sink, sizeof sink) > 0) {
            }
            ::close(reader);
        }
        return false;
    }

    std::size_t reports() const {
        const std::string text = errors.str();
        std::size_t count = 0;
        for (auto at = text.find("cannot be written"); at != std::string::npos;
             at = text.find("cannot be written", at + 1)) {
            ++count;
        }
        return count;
    }

    fs::path folder;
    fs::path fifo;
    platform::FakeClock clock;
    std::ostringstream errors;
};

TEST_F(MusicLog, AppendsOneLineATuneWithTheTimeOfDay) {
    const fs::path file = folder / "music.log";
    std::ofstream(file) << "earlier\n";
    ASSERT_TRUE(logTunes(file, 2));
    std::ifstream in(file);
    std::string a, b, c;
    std::getline(in, a), std::getline(in, b), std::getline(in, c);
    EXPECT_EQ(a, "earlier");
    EXPECT_EQ(b, "11:59:35 mb ms t60 o1 l1 a");
    EXPECT_EQ(c, b);
    EXPECT_EQ(errors.str(), "");
}

struct UnusableLog {
    const char* name;
    fs::path (*place)(const MusicLog& fixture); // where the log is to go
    const char* reason;
};

class UnusableMusicLog : public MusicLog, public ::testing::WithParamInterface<UnusableLog> {};

TEST_P(UnusableMusicLog, IsReportedOnceAndHoldsNothing) {
    const auto& c = GetParam();
    ASSERT_TRUE(logTunes(c.place(*this), 3)) << "the log held the clock";
    EXPECT_EQ(reports(), 1u) << errors.str();
    EXPECT_NE(errors.str().find(c.reason), std::string::npos) << errors.str();
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnusableMusicLog,
    ::testing::Values(
        UnusableLog{"PipeWithoutReader", [](const MusicLog& f) { return f.fifoPath(); },
                    "a pipe with no reader"},
        UnusableLog{"Folder", [](const MusicLog& f) { return f.folderPath(); }, "Is a directory"},
        UnusableLog{"MissingFolder",
                    [](const MusicLog& f) { return f.folderPath() / "gone" / "music.log"; },
                    "No such file or directory"},
        UnusableLog{"FullDevice", [](const MusicLog&) { return fs::path("/dev/full"); },
                    "No space left on device"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MusicLog, APipeWhoseReaderStopsReadingIsGivenUpOnce) {
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK); // opens, never reads
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(logTunes(fifo, 10000)) << "more lines than the pipe holds";
    ::close(reader);
    EXPECT_EQ(reports(), 1u) << errors.str();
    EXPECT_NE(errors.str().find("its reader does not keep up"), std::string::npos);
}

} // namespace
} // namespace horolux
