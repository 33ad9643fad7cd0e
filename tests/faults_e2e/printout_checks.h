#pragma once
// Checks of a print-out against the one of a run without faults.
#include <gtest/gtest.h>

#include <string>

namespace faults {

// Equal byte for byte; on a difference it tells where, without printing megabytes.
inline ::testing::AssertionResult sameBytes(const std::string& got, const std::string& want) {
    if (got == want) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    return ::testing::AssertionFailure()
           << "print-outs of " << got.size() << " and " << want.size() << " bytes differ from byte "
           << at << ": got \"" << got.substr(at, 60) << "\", want \"" << want.substr(at, 60)
           << "\"";
}

// A print-out cut short: the faultless one up to the end of a row, then perhaps one row left
// open by the fault, ended by a line end, without the spaces of a column it never reached.
inline ::testing::AssertionResult endsOnWholeRow(const std::string& got,
                                                 const std::string& faultless) {
    const auto wholeRows = [&](std::size_t size) {
        return faultless.compare(0, size, got, 0, size) == 0 &&
               (size == 0 || faultless[size - 1] == '\n');
    };
    if (got.size() <= faultless.size() && wholeRows(got.size()))
        return ::testing::AssertionSuccess();
    if (got.empty() || got.back() != '\n')
        return ::testing::AssertionFailure()
               << "ends inside a row: \"" << got.substr(got.rfind('\n') + 1) << "\"";
    const std::size_t open = got.rfind('\n', got.size() - 2) + 1; // npos + 1 == 0
    const std::string left = got.substr(open, got.size() - 1 - open);
    if (!wholeRows(open) || faultless.compare(open, left.size(), left) != 0 || left.empty() ||
        left.back() == ' ' || faultless[open + left.size()] == '\n') {
        return ::testing::AssertionFailure()
               << "not whole rows of the faultless print-out and one row ended early; last row \""
               << left << "\"";
    }
    return ::testing::AssertionSuccess();
}

} // namespace faults
