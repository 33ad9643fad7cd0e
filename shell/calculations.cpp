// Manual and automatic block calculations: headings, entry, and one program call per value.
#include "shell/calculations.h"

#include "platform/numbers.h"
#include "shell/main_screen.h"
#include "shell/menu_items.h"
#include "shell/number_entry.h"

#include <string>

namespace shell {

namespace {

namespace keys = platform::keys;

// Screen text of a table. The underline is shared by the headings on the screen and on paper.
constexpr const char* underline = "~~~~~~~~~~~~~~~~~~~";
constexpr const char* pressEsc = "              ***   Press Esc key to return to menu   ***";
constexpr const char* stalledNote =
    "              ***   The step no longer changes the value: table ended   ***";
constexpr const char* stoppedNote = "Table stopped by Esc.";
constexpr int noteColumn = 20;
// Counting the rows one by one stops here; a longer table gets an estimate.
constexpr long countedRowLimit = 10'000'000;

// Decides the layout of the headings: a block table gets two blank lines above them on the screen,
// one more new line on paper, and its own pair of underline columns there.
enum class TableKind { Manual, Block };

// The values of a table: from the start towards the end in steps, ending early when adding the
// step no longer changes the value. Counting the rows and running the table both walk it, so
// the count shown before the table is the number of rows it gets.
class TableSteps {
  public:
    // Keeps a reference to b, so the parameters must outlive the walk.
    explicit TableSteps(const BlockParameters& b) : b_(b), value_(b.start) {}
    // The end point itself belongs to the table: 0 to 100 in steps of 10 gives 11 rows. With a
    // negative step the test turns round, so 100 to 0 by -10 also gives 11. A NaN start or end
    // fails both comparisons and gives no rows.
    bool inRange() const { return b_.step > 0 ? value_ <= b_.end : value_ >= b_.end; }
    double value() const { return value_; }
    // False when the step no longer changes the value.
    bool advance() {
        // A step far smaller than the value is lost in rounding: 1e16 + 1 is 1e16 again. Without
        // the comparison below, such a walk would stay on the same value for ever.
        const double next = value_ + b_.step;
        if (next == value_) return false;
        value_ = next;
        return true;
    }

  private:
    const BlockParameters& b_;
    double value_;
};

struct RowCount {
    long rows = 0;
    bool estimated = false;
};

// Walks the table without calculating anything. Dividing the span by the step instead could differ
// by a row from the real table, because each addition rounds.
RowCount countRows(const BlockParameters& b) {
    TableSteps steps(b);
    RowCount count;
    while (steps.inRange()) {
        ++count.rows;
        // The row on which the walk stalls is already counted, as runBlockTable calculates a value
        // before it tries to advance.
        if (!steps.advance()) return count;
        if (count.rows == countedRowLimit) {
            // Steps that fit between the ends, cut to a whole number, plus one for the start row:
            // 0 to 20,000,000 by 1 gives 20,000,001.
            count.rows = static_cast<long>((b.end - b.start) / b.step) + 1;
            count.estimated = true;
            return count;
        }
    }
    return count;
}

// On paper the heading starts a row of its own, whatever was left open before it.
void showHeading(Shell& shell) {
    if (shell.hardCopyOn()) shell.console.printer().startRow();
    shell.calculator.showHeading(shell);
}

// The direction decides what value means: a temperature in the selected scale, or the sensor
// quantity.
void calculate(Shell& shell, double value) {
    if (shell.state.direction == CalculationDirection::FromTemperature)
        shell.calculator.calculateFromTemperature(shell, value);
    else
        shell.calculator.calculateToTemperature(shell, value);
}

void showColumnHeadings(Shell& shell, TableKind kind) {
    platform::ConsoleServices& console = shell.console;
    if (kind == TableKind::Block) {
        console.newLine();
        console.newLine();
    }
    // On the screen each underline starts one column left of its heading. On paper the profile
    // sets all four columns, and nothing is sent there unless hard copy is on.
    console.tabTo(20);
    console.printText(inputName(shell));
    console.tabTo(50);
    console.printText(outputName(shell));
    console.newLine();
    console.tabTo(19);
    console.printText(underline);
    console.tabTo(49);
    console.printText(underline);
    console.newLine();
    if (!shell.hardCopyOn()) return;
    const CalculatorProfile& p = shell.profile;
    console.printer().newLine();
    if (kind == TableKind::Block) console.printer().newLine();
    console.printer().tab(p.paperInputColumn);
    console.printer().text(inputName(shell));
    console.printer().tab(p.paperResultColumn);
    console.printer().text(outputName(shell));
    console.printer().newLine();
    const auto& columns =
        kind == TableKind::Block ? p.blockUnderlineColumns : p.manualUnderlineColumns;
    console.printer().tab(columns.first);
    console.printer().text(underline);
    console.printer().tab(columns.second);
    console.printer().text(underline);
    console.printer().newLine();
}

double readParameter(Shell& shell, const char* prompt) {
    shell.console.newLine();
    return parseEngineeringNumber(shell,
                                  platform::readField(shell.console.readLine(prompt, true, true)));
}

// Zero would leave the table on its start value, and NaN compares false with everything, so both
// fail the two tests and the question is asked again.
bool isStep(double step) {
    return step > 0 || step < 0;
} // neither 0 nor NaN

const std::string& inputUnitText(const Shell& shell) {
    return shell.state.direction == CalculationDirection::FromTemperature
               ? shell.scale().text
               : shell.profile.quantityUnit;
}

// Repeats the parameters in the unit of the input side and counts the rows, so that the user sees
// the length of the table before agreeing to it.
void showBlockSummary(Shell& shell, const BlockParameters& b) {
    platform::ConsoleServices& console = shell.console;
    const std::string& unit = inputUnitText(shell);
    console.printText("From ");
    console.printNumber(b.start);
    console.printText(unit);
    console.printText(" to ");
    console.printNumber(b.end);
    console.printText(unit);
    console.printText(" in intervals of ");
    console.printNumber(b.step);
    console.printText(unit);
    console.newLine();
    const RowCount count = countRows(b);
    console.printText(count.estimated ? "The table has about " : "The table has ");
    // A start already past the end, such as 10 to 0 by 1, is not refused here: the summary says
    // "The table has no rows." and the user can answer N.
    console.printText(count.rows == 0 ? std::string("no") : std::to_string(count.rows));
    console.printText(count.rows == 1 ? " row." : " rows.");
    console.newLine();
}

// Stops the table when Esc was pressed during it; other keys typed meanwhile are dropped.
bool stoppedByEsc(Shell& shell) {
    if (shell.console.keyTypedAhead() != keys::Esc) return false;
    shell.console.tabTo(noteColumn);
    shell.console.printText(stoppedNote);
    shell.console.newLine();
    if (shell.hardCopyOn()) {
        shell.console.printer().tab(shell.profile.paperInputColumn);
        shell.console.printer().text(stoppedNote);
        shell.console.printer().newLine();
    }
    return true;
}

// Y: true, N: false; other keys are ignored.
bool confirmed(platform::ConsoleServices& console) {
    console.printText("OK ? (Y/N)");
    for (;;) {
        const platform::Key key = console.waitKey();
        if (key.isCharAnyCase('y')) return true;
        if (key.isCharAnyCase('n')) return false;
    }
}

// Clears the last key on the way out, so that code reading it afterwards does not find a key from
// before the wait.
void waitForEsc(Shell& shell) {
    while (shell.console.waitKey() != keys::Esc) {
    }
    shell.state.lastKey = {};
}

} // namespace

// With a key other than Return this just shows the description of the option and returns false.
bool runManualCalculation(Shell& shell, const platform::Key& key) {
    showOptionDescription(shell, optionDescription(3));
    if (key != keys::Return) return false;
    showHeading(shell);
    showEntryPrompt(shell);
    showColumnHeadings(shell, TableKind::Manual);
    for (;;) {
        // The entry is stored before the test for an empty line, so lastEntry is empty once the
        // calculation has ended.
        const std::string text = readEntryLine(shell);
        shell.state.lastEntry = text;
        if (text.empty()) return true;
        calculate(shell, parseEngineeringNumber(shell, text));
    }
}

// Has no way out but Y: after N all three values are asked for again, starting with fresh
// parameters.
BlockParameters readBlockParameters(Shell& shell) {
    for (;;) {
        BlockParameters b;
        b.start = readParameter(shell, "   Start point");
        b.end = readParameter(shell, "   End point");
        // Repeats the step question alone; the start and end already given are kept.
        do b.step = readParameter(shell, "   Step interval");
        while (!isStep(b.step));
        for (int i = 0; i < shell.profile.newLinesBeforeBlockSummary; ++i) shell.console.newLine();
        showBlockSummary(shell, b);
        if (confirmed(shell.console)) return b;
    }
}

void runBlockTable(Shell& shell, const BlockParameters& b) {
    TableSteps steps(b);
    while (steps.inRange()) {
        calculate(shell, steps.value());
        // Looked at after the row is written, so a table that has rows shows at least one, and Esc
        // during the last row still gives the note.
        if (stoppedByEsc(shell)) return;
        if (!steps.advance()) {
            shell.console.printText(stalledNote);
            shell.console.newLine();
            return;
        }
    }
}

bool runBlockCalculation(Shell& shell, const platform::Key& key) {
    showOptionDescription(shell, optionDescription(4));
    if (key != keys::Return) return false;
    showHeading(shell);
    // This local outlives the table below, which refers to it while it runs.
    const BlockParameters parameters = readBlockParameters(shell);
    showColumnHeadings(shell, TableKind::Block);
    runBlockTable(shell, parameters);
    shell.console.printText(pressEsc);
    shell.console.newLine();
    // However the table ended, even by Esc, a further Esc is awaited here, so the rows stay on the
    // screen until the user leaves them.
    waitForEsc(shell);
    return true;
}

} // namespace shell
