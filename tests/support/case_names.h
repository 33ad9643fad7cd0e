#pragma once
// Readable names for the cases of parameterised tests, so that a failure names the case it
// failed on ("Arguments/DemoArguments.AnswersWithoutATerminal/help", not ".../2").
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace testing_support {

// The marks that tell cases apart as words; other marks only separate words.
inline const char* punctuationWord(unsigned char c) {
    switch (c) {
    case '*':
        return "star";
    case ':':
        return "colon";
    case ',':
        return "comma";
    default:
        return nullptr;
    }
}

// Letters and digits are kept; a sign before a number becomes "minus" or "plus", the marks
// above their words; anything else separates words with one '_'. An empty name becomes
// "empty".
inline std::string caseName(std::string_view text) {
    std::string name;
    auto separate = [&] {
        if (!name.empty() && name.back() != '_') name += '_';
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool beforeNumber =
            i + 1 < text.size() &&
            (std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0 || text[i + 1] == '.');
        if (std::isalnum(c) != 0) {
            name += static_cast<char>(c);
        } else if ((c == '-' || c == '+') && beforeNumber) {
            separate();
            name += c == '-' ? "minus" : "plus";
        } else if (const char* word = punctuationWord(c)) {
            separate();
            name += word;
            name += '_';
        } else {
            separate();
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "empty" : name;
}

// The parts written one after another with blanks between them, then named as above.
template <class... Parts> std::string caseNameOf(const Parts&... parts) {
    std::ostringstream text;
    ((text << parts << ' '), ...);
    return caseName(text.str());
}

// A name generator for INSTANTIATE_TEST_SUITE_P: the parameter as gtest prints it (through
// its PrintTo, where it has one), named as above.
struct ReadableName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
        return caseName(::testing::PrintToString(c.param));
    }
};

} // namespace testing_support
