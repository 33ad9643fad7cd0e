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

// A print-out cut short: the faultless one up to a piece's end. A table row of the
// thermocouple calculator is made of the pieces tab, field, tab, field, line end, so a whole
// piece ends 0, 19, 29, 49 or 59 characters into a row.
inline ::testing::AssertionResult endsOnWholePiece(const std::string& got,
                                                   const std::string& faultless) {
    if (faultless.compare(0, got.size(), got) != 0 || got.size() > faultless.size()) {
        return ::testing::AssertionFailure() << "not the start of the faultless print-out";
    }
    const std::size_t lineStart = got.rfind('\n') == std::string::npos ? 0 : got.rfind('\n') + 1;
    // Characters, not bytes: the print-out is UTF-8 ("µV").
    std::size_t intoRow = 0;
    for (std::size_t i = lineStart; i < got.size(); ++i) {
        intoRow += (static_cast<unsigned char>(got[i]) & 0xC0) != 0x80;
    }
    for (std::size_t end : {0, 19, 29, 49, 59}) {
        if (intoRow == end) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "ends " << intoRow << " characters into a row: \"" << got.substr(lineStart) << "\"";
}

} // namespace faults
