#include "testing/pty/scratch_folder.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace e2e {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(std::string_view prefix, std::string_view label) {
    std::string name = std::string(prefix) + std::to_string(::getpid());
    if (!label.empty()) name += "_" + std::string(label);
    path_ = fs::temp_directory_path() / name;
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored; // a destructor must not throw
    // A test may have taken the write permission away to make a fault happen.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace e2e
