#pragma once
// A scratch folder named after the running test, so tests that run side by side never share
// one. Header only: the harness library itself does not depend on GoogleTest.
#include "testing/pty/scratch_folder.h"

#include <gtest/gtest.h>

#include <string_view>

namespace e2e {

// <temp>/<prefix><pid>_<name of the running test>.
inline ScratchFolder testScratchFolder(std::string_view prefix) {
    return ScratchFolder(prefix, ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

} // namespace e2e
