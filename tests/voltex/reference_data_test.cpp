// The reference table: each type's row holds its published figures in the right places, the
// unused sub-ranges are empty, and the extra parts (shifted arguments, type K's exponential
// term) sit only on the rows that have them.
#include "voltex/reference_data.h"

#include <gtest/gtest.h>

#include <string>

namespace voltex {
namespace {

const ThermocoupleType& row(char letter) {
    for (const ThermocoupleType& t : ipts68Types())
        if (t.letter[0] == letter) return t;
    throw std::invalid_argument("no such type");
}

// One published coefficient: k is the power of the argument it multiplies, so k = 0 is the
// constant term.
struct CoefficientCase {
    char letter;
    int subRange; // counting from 0, lowest first
    int k;
    double microvolts;
};

TEST(ReferenceTable, CoefficientsSitInTheirSubRangeAndPower) {
    const CoefficientCase cases[] = {
        {'S', 0, 0, 0},
        {'S', 1, 0, -298.245},
        {'J', 0, 1, 5.0372753027e1},
        {'T', 0, 14, 7.9795893156e-28},
        {'K', 1, 0, -1.8533063273e1},
        {'K', 0, 10, -1.1382797374e-20},
        {'R', 3, 3, -2.786},
        {'B', 0, 8, 1.3299505137e-22},
        {'N', 1, 9, 1.9557197559e-23},
        {'E', 0, 13, -4.3671808488e-26},
        {'J', 1, 0, 2.9721751778e5},
    };
    for (const CoefficientCase& c : cases) {
        const CoefficientSet& set = row(c.letter).subRanges.at(c.subRange).coefficients;
        EXPECT_EQ(set.c.at(c.k), c.microvolts) << c.letter << c.subRange << " c" << c.k;
        // Both comparisons are exact. The volts copy has to be formed by this very product, since
        // dividing by 1e6 could round to a different last bit.
        EXPECT_EQ(set.volts.at(c.k), 1e-6 * c.microvolts) << c.letter << c.subRange << " c" << c.k;
    }
}

TEST(ReferenceTable, UnusedSubRangesAndPowersAreEmpty) {
    // Here s counts sub-ranges from 1, unlike the case table above, hence the s - 1 in the index.
    // Type B has a single polynomial, so indices 1 to 3 must be empty.
    for (int s = 2; s <= 4; ++s) EXPECT_EQ(row('B').subRanges[s - 1].coefficients.used, 0);
    for (char letter : {'J', 'K', 'T', 'E', 'N'})
        for (int s = 3; s <= 4; ++s) {
            EXPECT_EQ(row(letter).subRanges[s - 1].coefficients.used, 0) << letter << s;
            EXPECT_EQ(row(letter).subRanges[s - 1].upperBound, noFurtherSubRange) << letter << s;
        }
    // The used figure is the highest power plus one, not the number of nonzero coefficients: type
    // T's c0 is counted although its polynomial starts at c1.
    EXPECT_EQ(row('K').subRanges[0].coefficients.used, 11); // ends at c10
    EXPECT_EQ(row('T').subRanges[0].coefficients.used, 15); // uses c1 to c14
    // The first slot past the used ones must hold zero, not a leftover figure.
    EXPECT_EQ(row('K').subRanges[0].coefficients.c[11], 0);
}

TEST(ReferenceTable, LimitsAndBoundsAreTheNearestFloats) {
    const ThermocoupleType& s = row('S');
    EXPECT_EQ(s.lowLimit, -50.0F);
    EXPECT_EQ(s.highLimit, 1767.6F);
    // The F suffix matters: 630.74 has no exact binary form, so the double literal would differ
    // from the stored float and the comparison would fail.
    EXPECT_EQ(s.subRanges[0].upperBound, 630.74F);
    EXPECT_EQ(s.subRanges[1].upperBound, 1064.43F);
    EXPECT_EQ(s.subRanges[2].upperBound, 1665.0F);
    EXPECT_EQ(row('J').subRanges[0].upperBound, 760.0F);
    EXPECT_EQ(row('B').lowLimit, 0.0F);
    EXPECT_EQ(row('N').highLimit, 1300.0F);
    // Even the first sub-range of type B has no upper bound, so its one polynomial is also used
    // beyond the high limit.
    for (const SubRange& range : row('B').subRanges) EXPECT_EQ(range.upperBound, noFurtherSubRange);
}

TEST(ReferenceTable, RowsAreInPartOrderWithTheirTexts) {
    const char* letters = "SRJKTEBN";
    // Position and part number are tied together: type K at index 3 is part 4. Reordering the rows
    // breaks this, and the letters string must follow the same order.
    for (int i = 0; i < typeCount; ++i) {
        EXPECT_EQ(ipts68Types()[i].letter, std::string(1, letters[i]));
        EXPECT_EQ(ipts68Types()[i].partNumber, i + 1);
    }
    EXPECT_EQ(row('B').alloys, "platinum - 30% rhodium / platinum - 6% rhodium");
    EXPECT_EQ(row('K').alloys, "nickel - chromium / nickel - aluminium");
}

TEST(ReferenceTable, OnlySAndRShiftTheArgumentAndOnlyKHasAnExtraTerm) {
    for (const ThermocoupleType& t : ipts68Types())
        for (int s = 0; s < subRangeCount; ++s) {
            const SubRange& range = t.subRanges[s];
            // Indices from 0 again: the shift belongs to the third and fourth sub-ranges of S and
            // R, the extra term to the second of K. The messages print s + 1, the number counted
            // from 1.
            const bool shifted = (t.letter == "S" || t.letter == "R") && s >= 2;
            EXPECT_EQ(range.argument.shift != 0, shifted) << t.letter << s + 1;
            EXPECT_EQ(range.extra.amplitude != 0, t.letter == "K" && s == 1) << t.letter << s + 1;
        }
    // At a temperature equal to the shift the argument is zero and the polynomial gives just its
    // constant term, which makes 1365 and 1715 handy checkpoints.
    EXPECT_EQ(row('R').subRanges[2].argument.shift, 1365);
    EXPECT_EQ(row('R').subRanges[2].argument.scale, 300);
    EXPECT_EQ(row('S').subRanges[3].argument.shift, 1715);
    EXPECT_EQ(row('S').subRanges[3].argument.scale, 50);
}

} // namespace
} // namespace voltex
