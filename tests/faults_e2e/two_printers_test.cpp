// Two calculators print long block tables to one file at the same time. Each row reaches the
// file in one piece, so the rows of the two print-outs may alternate but are never cut.
#include "tests/faults_e2e/calculator_run.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>
#include <vector>

namespace faults {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(TwoPrinters, BothPrintOutsArriveInWholeRows) {
    // Tables over different ranges, so that each row tells which program printed it.
    const BlockTable low{"0", "300", "0.01"};
    const BlockTable high{"400", "700", "0.01"};
    const std::vector<std::string> first = linesOf(faultlessPrintout("voltex", low));
    const std::vector<std::string> second = linesOf(faultlessPrintout("voltex", high));
    ASSERT_GT(first.size(), 30000u);
    ASSERT_GT(second.size(), 30000u);

    CalculatorRun one;
    CalculatorRun two;
    const fs::path paper = one.scratch.path() / "shared.txt";
    for (auto* run : {&one, &two}) {
        run->start(paper.string());
        run->enableHardCopy();
    }
    one.askForTable(low);
    two.askForTable(high);
    one.s.send("y");
    two.s.send("y");
    ASSERT_TRUE(one.tableEnded(30000)) << one.s.screenText();
    ASSERT_TRUE(two.tableEnded(30000)) << two.s.screenText();

    // Each line of the file must be one still owed by one of the print-outs; 1 and 2 mark the
    // lines only one of them prints, to see where the two took turns.
    std::map<std::string, int> owed;
    std::map<std::string, int> owner;
    for (const auto& line : first) ++owed[line], owner[line] |= 1;
    for (const auto& line : second) ++owed[line], owner[line] |= 2;
    const std::size_t expected = first.size() + second.size();
    const std::string printed = readFile(paper);
    std::size_t intact = 0;
    std::size_t turns = 0;
    int last = 0;
    std::string firstBroken;
    for (const auto& line : linesOf(printed)) {
        if (auto left = owed.find(line); left != owed.end() && left->second > 0) {
            --left->second;
            ++intact;
            const int by = owner[line];
            if (by != 3 && last != 0 && by != last) ++turns;
            if (by != 3) last = by;
        } else if (firstBroken.empty()) {
            firstBroken = line;
        }
    }
    std::cout << intact << " of " << expected << " rows intact\n";
    EXPECT_EQ(intact, expected) << "first line of neither print-out: \"" << firstBroken << "\"";
    EXPECT_EQ(linesOf(printed).size(), expected);
    EXPECT_TRUE(!printed.empty() && printed.back() == '\n');
    // A→B→A at least: the two programs were printing at the same time.
    EXPECT_GE(turns, 2u) << "the two tables were printed one after the other";
}

} // namespace
} // namespace faults
