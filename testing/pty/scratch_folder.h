#pragma once
// A folder of its own under the system's temporary folder, for the files of one test or one
// benchmark run (print-outs, working folders); it is emptied when made and removed when dropped.
#include <filesystem>
#include <string>
#include <string_view>

namespace e2e {

class ScratchFolder {
  public:
    // <temp>/<prefix><pid>, or <temp>/<prefix><pid>_<label> when a label is given.
    explicit ScratchFolder(std::string_view prefix, std::string_view label = {});
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The whole file as bytes; empty when it can not be read.
std::string readFile(const std::filesystem::path& path);

} // namespace e2e
