#pragma once
// A scratch folder named after the running test, so tests that run side by side never share
// one. Header only: the harness library itself does not depend on GoogleTest.
#include "testing/pty/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace e2e {

// <temp>/<prefix><pid>_<n>_<suite>_<test>: n counts the folders made, so a test may run
// several programs, each in a folder of its own.
inline ScratchFolder testScratchFolder(std::string_view prefix) {
    static int made = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string label = std::to_string(++made);
    if (info != nullptr) label += std::string("_") + info->test_suite_name() + "_" + info->name();
    std::replace(label.begin(), label.end(), '/', '_'); // parameterised tests have slashes
    return ScratchFolder(prefix, label);
}

} // namespace e2e
