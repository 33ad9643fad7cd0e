// The main screen, menu navigation, the dispatch of keys, options 5 and 6, and the exit question.
#include "shell_fixture.h"

namespace shell::test {
namespace {

namespace keys = platform::keys;
using platform::Key;
using namespace platform::key_literals;

using MainMenu = ShellTest;

// n must not be negative: the cast would turn it into a huge length.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

TEST_F(MainMenu, MainScreenLayout) {
    runMenu();
    EXPECT_EQ(banners, 1);
    // Frame with the lower panel: corners, divider and the panel's closing row.
    const std::pair<std::pair<int, int>, unsigned char> frame[] = {
        {{4, 11}, 0xC9},  {{4, 12}, 0xCD},  {{4, 43}, 0xD1},  {{4, 73}, 0xBB},  {{5, 11}, 0xBA},
        {{5, 43}, 0xB3},  {{8, 11}, 0xC7},  {{8, 43}, 0xC5},  {{8, 73}, 0xB6},  {{17, 43}, 0xB3},
        {{18, 11}, 0xC7}, {{18, 43}, 0xD9}, {{18, 44}, ' '},  {{18, 73}, 0xBA}, {{19, 43}, ' '},
        {{20, 73}, 0xBA}, {{21, 11}, 0xC8}, {{21, 42}, 0xCD}, {{21, 73}, 0xBC}, {{4, 10}, ' '}};
    for (const auto& [pos, ch] : frame) {
        EXPECT_EQ(cell(pos.first, pos.second).ch, ch) << pos.first << "," << pos.second;
        // Blank cells are checked for the character only, since a space shows no foreground
        // colour.
        if (ch != ' ') {
            EXPECT_EQ(cell(pos.first, pos.second).fg, Colour::Brown);
        }
    }
    EXPECT_EQ(text(6, 15, 11), " Main menu ");
    EXPECT_EQ(cell(6, 15).fg, Colour::Yellow);
    EXPECT_EQ(cell(6, 15).bg, Colour::Red);
    EXPECT_EQ(text(6, 46, 17), " Selected option ");
    EXPECT_EQ(text(10, 14, 26), "1 Help                    ");
    EXPECT_EQ(text(16, 14, 26), "7 Select temperature scale");
    EXPECT_EQ(text(17, 14, 26), "8 Program option          ");
    // Item n stands on row 9 + n, so item 1 is on row 10 and item 8 on row 17.
    EXPECT_EQ(cell(10, 14).fg, Colour::White); // highlight bar on item 1
    EXPECT_EQ(cell(10, 14).bg, Colour::Red);
    EXPECT_EQ(cell(11, 14).fg, Colour::LightGrey);
    EXPECT_EQ(cell(11, 14).bg, Colour::Black);
    EXPECT_EQ(text(14, 46, 26), "Temperature to Quantity   ");
    EXPECT_EQ(text(15, 46, 8), "disabled");
    EXPECT_EQ(text(16, 46, 2), "C ");
    EXPECT_EQ(text(17, 46, 6), "status");
    EXPECT_EQ(description(), blanks(13) + "Display Help");
}

TEST_F(MainMenu, PlainFrameClosesOnRow19) {
    // The profile is changed before runMenu because the frame is drawn from it there; without the
    // lower panel the frame closes on row 19, not 21.
    shell.profile.frame = FrameVariant::Plain;
    runMenu();
    EXPECT_EQ(cell(18, 43).ch, 0xB3);
    EXPECT_EQ(cell(19, 11).ch, 0xC8);
    EXPECT_EQ(cell(19, 43).ch, 0xCF);
    EXPECT_EQ(cell(19, 73).ch, 0xBC);
    EXPECT_EQ(cell(20, 11).ch, ' ');
}

struct NavigationCase {
    const char* name;
    std::vector<platform::Key> keys;
    int option;
    // Null where the case does not check the description.
    const char* description;
};

TEST_F(MainMenu, KeysMoveTheHighlight) {
    // Up from 1 gives 8 and Down from 8 gives 1. Digits and function keys choose the item
    // outright, but 0, 9, F9 and F10 have no item and leave the highlight where the key before put
    // it.
    const NavigationCase cases[] = {
        {"up wraps to 8", {keys::Up}, 8, nullptr},
        {"down from 8 wraps to 1", {Key::function(8), keys::Down}, 1, "Display Help"},
        {"digit 3", {'3'_key}, 3, "Manual input"},
        {"digit 4", {'4'_key}, 4, "Automatic block input"},
        {"F5", {Key::function(5)}, 5, "Change direction of calculation"},
        {"F6", {Key::function(6)}, 6, "Toggle hard copy output"},
        {"down twice", {keys::Down, keys::Down}, 3, nullptr},
        {"0 stays", {'3'_key, '0'_key}, 3, "Manual input"},
        {"9 stays", {'4'_key, '9'_key}, 4, "Automatic block input"},
        {"F9 stays", {'3'_key, Key::function(9)}, 3, "Manual input"},
        {"F10 stays", {'1'_key, Key::function(10)}, 1, "Display Help"},
        {"letter stays", {'3'_key, 'x'_key}, 3, "Manual input"},
        {"return on 5 stays", {'5'_key, keys::Return}, 5, nullptr},
        {"left on 1 stays", {keys::Left}, 1, "Display Help"},
    };
    for (const NavigationCase& c : cases) {
        // A harness of its own for each case, so that no highlight or setting carries over from
        // the case before.
        ShellHarness f;
        for (const auto& k : c.keys) f.key(k);
        f.runMenu();
        EXPECT_EQ(f.shell.state.currentOption, c.option) << c.name;
        EXPECT_EQ(f.cell(9 + c.option, 14).bg, Colour::Red) << c.name;
        if (c.description) {
            EXPECT_EQ(f.text(23, 14, 40).find(c.description), 0u) << c.name;
        }
        EXPECT_EQ(f.headings, 0) << c.name; // nothing started
        // The other seven items must be without the bar, which catches a highlight drawn without
        // the old one being removed.
        for (int o = 1; o <= 8; ++o)
            if (o != c.option) {
                EXPECT_EQ(f.cell(9 + o, 14).bg, Colour::Black) << c.name << " item " << o;
            }
    }
}

TEST_F(MainMenu, KeysThatMeanNothingOnlyRedrawRow23) {
    type("3");
    runMenu();
    headless.console.moveCursor(23, 1);
    // The description of option 3 is already on row 23; overwriting it lets the check tell a
    // redraw from doing nothing.
    headless.console.printText("scribble");
    EXPECT_FALSE(handleMenuKey(shell, 'z'_key));
    EXPECT_EQ(description(), blanks(13) + "Manual input");
    EXPECT_EQ(headings, 0);
}

TEST_F(MainMenu, ReturnStartsTheHighlightedCalculation) {
    type("3\r");
    line("");
    runMenu();
    EXPECT_EQ(headings, 1);
    // The empty entry went back to a fresh main screen with option 1 highlighted.
    EXPECT_EQ(shell.state.currentOption, 1);
    EXPECT_EQ(cell(10, 14).bg, Colour::Red);
    EXPECT_EQ(cell(12, 14).bg, Colour::Black);
    EXPECT_EQ(description(), blanks(13) + "Display Help");
    // One banner at the start and one for the screen drawn after the calculation.
    EXPECT_EQ(banners, 2);
}

struct ToggleCase {
    platform::Key key;
    bool flips;
};

TEST_F(MainMenu, Options5And6FlipOnReturnLeftAndRight) {
    // F5 on option 5 selects it again without flipping, and from option 6 it moves to option 5,
    // which does not flip hard copy either.
    const ToggleCase cases[] = {{keys::Return, true},
                                {keys::Left, true},
                                {keys::Right, true},
                                {'x'_key, false},
                                {Key::function(5), false}};
    for (const ToggleCase& c : cases) {
        ShellHarness f;
        f.type("5");
        f.key(c.key);
        f.runMenu();
        // Both sides are bool, so a key that should not flip is checked as well: the direction
        // must then not be ToTemperature.
        EXPECT_EQ(f.shell.state.direction == CalculationDirection::ToTemperature, c.flips);
        EXPECT_EQ(f.text(14, 46, 26),
                  c.flips ? "Quantity    to Temperature" : "Temperature to Quantity   ");
        ShellHarness g;
        g.type("6");
        g.key(c.key);
        g.runMenu();
        EXPECT_EQ(g.shell.state.hardCopy, c.flips);
        EXPECT_EQ(g.text(15, 46, 18), c.flips ? "enabled           " : "disabled          ");
    }
}

TEST_F(MainMenu, UpAndDownLeaveOption5WithoutFlipping) {
    // Down goes from 5 to 6 and Up back to 5, so the keys pass over both toggles.
    type("5");
    key(keys::Down);
    key(keys::Up);
    runMenu();
    EXPECT_EQ(shell.state.direction, CalculationDirection::FromTemperature);
    EXPECT_EQ(shell.state.currentOption, 5);
    EXPECT_TRUE(headless.printer.pieces().empty()); // toggling never touches the printer
}

TEST_F(MainMenu, SettingsSurviveTheReturnToTheMainMenu) {
    // Flips the direction, turns hard copy on, then starts a calculation that the empty line ends;
    // the highlight goes back to option 1 while both settings stay.
    type("5\r6\r3\r");
    line("");
    runMenu();
    EXPECT_EQ(text(14, 46, 26), "Quantity    to Temperature");
    EXPECT_EQ(text(15, 46, 7), "enabled");
    EXPECT_EQ(shell.state.currentOption, 1);
}

TEST_F(MainMenu, EscAsksToExitAndEscThereIsIgnored) {
    // The first Esc moves the highlight to option 2 and asks; the second Esc and q are no answer,
    // so the question stays and no exit status is set.
    esc();
    esc();
    type("q");
    runMenu();
    EXPECT_EQ(shell.state.currentOption, 2);
    EXPECT_EQ(text(23, 1, 26), "Confirm exit to DOS? (Y/N)");
    EXPECT_EQ(cell(23, 1).fg, Colour::White);
    EXPECT_EQ(cell(23, 1).bg, Colour::Red);
    EXPECT_FALSE(exitStatus);
}

TEST_F(MainMenu, NoBlanksRow23AndKeepsOption2) {
    type("2\r");
    type("n");
    runMenu();
    EXPECT_EQ(row(23), blanks(80));
    EXPECT_EQ(shell.state.currentOption, 2);
    EXPECT_FALSE(exitStatus);
    // Right on option 2 redraws the description but does not ask again.
    handleMenuKey(shell, keys::Right); // the description comes back
    EXPECT_EQ(description(), blanks(13) + "Exit to DOS");
}

TEST_F(MainMenu, OnlyReturnOrEscAskTheExitQuestion) {
    // x follows the selection of option 2 and leaves its description; a question would have
    // replaced it on row 23.
    type("2x");
    runMenu();
    EXPECT_EQ(description(), blanks(13) + "Exit to DOS");
}

TEST_F(MainMenu, YesEndsTheProgramWithAClearScreen) {
    for (const platform::Key yes : {'Y'_key, 'y'_key}) {
        ShellHarness f;
        f.esc();
        f.key(yes);
        f.runMenu();
        // ASSERT stops the test here, since the next line dereferences the status.
        ASSERT_TRUE(f.exitStatus);
        EXPECT_EQ(*f.exitStatus, 0);
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(f.row(r), blanks(80)) << yes << " row " << r;
    }
}

TEST_F(MainMenu, Option8GoesToTheProgramWithEveryKey) {
    // Unlike option 1, which waits for Return, option 8 receives even the key that selects it.
    type("8k");
    key(keys::Left);
    key(keys::Up);
    runMenu();
    ASSERT_EQ(optionKeys.size(), 3u); // "8", "k", Left; Up moved to option 7
    EXPECT_EQ(optionKeys[1], 'k'_key);
    EXPECT_EQ(optionKeys[2], keys::Left);
    EXPECT_EQ(shell.state.currentOption, 7);
}

// What an option says under the description about a refused entry stays until the next key,
// whichever option that key goes to.
TEST(MainMenuEntryRows, ARefusalStaysUntilTheNextKey) {
    struct Case {
        const char* name;
        std::vector<Key> after;
        // Whether the refusal is on row 24 after the last key.
        bool shown;
    };
    // Return on option 8 is refused anew, so the text is there again; k and Up take the old
    // refusal away and bring no new one.
    const Case cases[] = {{"no key yet", {}, true},
                          {"key kept on option 8", {'k'_key}, false},
                          {"key to another option", {keys::Up}, false},
                          {"refused again", {keys::Return}, true}};
    for (const Case& c : cases) {
        ShellHarness h;
        h.type("8\r");
        for (const Key& k : c.after) h.key(k);
        h.runMenu();
        EXPECT_EQ(h.text(24, 14, 7), c.shown ? "refused" : "       ") << c.name;
    }
}

} // namespace
} // namespace shell::test
