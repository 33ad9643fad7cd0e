// The reference data items sit at the positions their numbering gives, with the digits given.
#include "voltex/reference_data.h"

#include <gtest/gtest.h>

namespace voltex {
namespace {

int coefficientItem(int type, int subRange, int k) {
    return 60 * (type - 1) + 15 * (subRange - 1) + k;
}
int limitItem(int type, bool high) {
    return firstLimitItem + 2 * (type - 1) + (high ? 1 : 0);
}
int boundItem(int type, int bound) {
    return firstBoundItem + 3 * (type - 1) + (bound - 1);
}

struct ItemCase {
    int item;
    double value;
};

TEST(ReferenceData, ItemsSitAtTheirNumbers) {
    const ItemCase cases[] = {
        {0, 0},                                         // S, sub-range 1, c0
        {15, -298.245},                                 // S, sub-range 2, c0
        {121, 5.0372753027e1},                          // J, sub-range 1, c1
        {254, 7.9795893156e-28},                        // T, sub-range 1, c14
        {coefficientItem(4, 2, 0), -1.8533063273e1},    // K, sub-range 2, c0
        {coefficientItem(4, 1, 10), -1.1382797374e-20}, // K, sub-range 1, c10
        {coefficientItem(2, 4, 3), -2.786},             // R, sub-range 4, c3
        {coefficientItem(7, 1, 8), 1.3299505137e-22},   // B, c8
        {coefficientItem(8, 2, 9), 1.9557197559e-23},   // N, sub-range 2, c9
        {coefficientItem(6, 1, 13), -4.3671808488e-26}, // E, sub-range 1, c13
        {coefficientItem(3, 2, 0), 2.9721751778e5},     // J, sub-range 2, c0
        {480, -50},
        {limitItem(1, true), 1767.6},
        {limitItem(7, false), 0},
        {limitItem(8, true), 1300},
        {boundItem(1, 1), 630.74},
        {boundItem(3, 1), 760},
        {519, 9999e9},
    };
    const auto& items = referenceDataItems();
    for (const ItemCase& c : cases) EXPECT_EQ(items.at(c.item), c.value) << "item " << c.item;
}

TEST(ReferenceData, UnusedSubRangesAreZero) {
    const auto& items = referenceDataItems();
    // Type B uses sub-range 1 only; types J and K sub-ranges 1 and 2.
    for (int k = 0; k < 15; ++k) {
        for (int s = 2; s <= 4; ++s) EXPECT_EQ(items[coefficientItem(7, s, k)], 0);
        for (int s = 3; s <= 4; ++s) EXPECT_EQ(items[coefficientItem(3, s, k)], 0);
        for (int s = 3; s <= 4; ++s) EXPECT_EQ(items[coefficientItem(4, s, k)], 0);
    }
    EXPECT_EQ(items[coefficientItem(4, 1, 11)], 0); // K sub-range 1 ends at c10
}

TEST(ReferenceData, LoadedTablesHoldFloatsOfTheLimitsAndBounds) {
    const ThermocoupleTypes types = loadReferenceTables();
    const ThermocoupleType& s = types[0];
    EXPECT_EQ(s.letter, "S");
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(s.highLimit, 1767.6F);
    EXPECT_EQ(s.subRangeBounds[0], 630.74F);
    EXPECT_EQ(s.subRangeBounds[1], 1064.43F);
    const ThermocoupleType& b = types[6];
    EXPECT_EQ(b.alloys, "platinum - 30% rhodium / platinum - 6% rhodium");
    for (float bound : b.subRangeBounds) EXPECT_EQ(bound, noFurtherSubRange);
    EXPECT_EQ(types[3].alloys, "nickel - chromium / nickel - aluminium");
    EXPECT_EQ(types[4].sets[0].used, 15); // type T, sub-range 1 uses c1 to c14
    EXPECT_EQ(types[4].sets[0].c[14], 7.9795893156e-28);
    const char* letters = "SRJKTEBN";
    for (int i = 0; i < typeCount; ++i) {
        EXPECT_EQ(types[i].letter, std::string(1, letters[i]));
        EXPECT_EQ(types[i].index, i + 1);
    }
}

} // namespace
} // namespace voltex
