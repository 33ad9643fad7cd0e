/*
 * Checks how a command line is split into options and operands, or answered with a text and an
 * exit status. handleArguments returns its answer as data: exit is set when the program should
 * end, with the texts for both output streams, and otherwise given and operands hold what was
 * found. Nothing has to be captured, and whole help texts can be compared. The ProgramInfo objects
 * shared by the tests differ in what they accept: no options, options, or options with operands.
 */
#include "platform/program_arguments.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr std::array<ProgramOption, 2> ownOptions{
    ProgramOption{"--table", "FILE", "write the table to FILE"},
    ProgramOption{"--quiet", "", "print nothing but the results"}};

const ProgramInfo plain{"meter", "2.3", "Measures things."};
const ProgramInfo withOptions{"meter", "2.3", "Measures things.", "Runs anywhere.", ownOptions};

ParsedArguments parse(const ProgramInfo& info, std::vector<const char*> arguments) {
    // Puts the program name first, as in argv. No null pointer follows the last argument, so the
    // count alone marks the end.
    arguments.insert(arguments.begin(), "meter");
    return handleArguments(static_cast<int>(arguments.size()), arguments.data(), info);
}

const std::string plainUsage = "Usage: meter [--help | --version]\n"
                               "Measures things.\n"
                               "  --help     show this text\n"
                               "  --version  show the version\n";

TEST(ProgramArguments, HelpAndVersionAnswerAlone) {
    const auto help = parse(plain, {"--help"});
    ASSERT_TRUE(help.exit);
    EXPECT_EQ(help.exit->status, 0);
    EXPECT_EQ(help.exit->out, plainUsage);
    EXPECT_EQ(help.exit->err, "");
    const auto version = parse(plain, {"--version"});
    ASSERT_TRUE(version.exit);
    EXPECT_EQ(version.exit->status, 0);
    EXPECT_EQ(version.exit->out, "meter 2.3\n");
    EXPECT_FALSE(parse(plain, {}).exit);
}

struct RefusalCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::vector<const char*> arguments;
    const char* firstLine; // of stderr; the usage follows
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheArgumentThenShowTheUsage) {
    const auto parsed = parse(withOptions, GetParam().arguments);
    ASSERT_TRUE(parsed.exit);
    EXPECT_EQ(parsed.exit->status, 2);
    EXPECT_EQ(parsed.exit->out, "");
    const std::string& err = parsed.exit->err;
    // The line end is kept in the first part. If there were none, npos + 1 would be 0, the first
    // part would be empty, and the check would fail instead of throwing.
    EXPECT_EQ(err.substr(0, err.find('\n') + 1), std::string(GetParam().firstLine) + "\n");
    EXPECT_EQ(err.substr(err.find('\n') + 1), parse(withOptions, {"--help"}).exit->out);
}

// --help and --version answer only when alone. With another argument, even a valid option, the
// command line is refused, and the argument named is the second one in both orders.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Refusals,
    testing::Values(
        RefusalCase{"Unknown", {"-x"}, "meter: unknown argument '-x'"},
        RefusalCase{"AfterHelp", {"--help", "--quiet"}, "meter: unknown argument '--quiet'"},
        RefusalCase{"AfterVersion", {"--version", "y"}, "meter: unknown argument 'y'"},
        RefusalCase{"HelpAfterAnOption", {"--quiet", "--help"}, "meter: unknown argument '--help'"},
        RefusalCase{"MissingValue",
                    {"--quiet", "--table"},
                    "meter: option '--table' needs a value (FILE)"}),
    [](const testing::TestParamInfo<RefusalCase>& c) { return std::string(c.param.name); });

TEST(ProgramArguments, OwnOptionsAreListedInTheHelpInOneColumn) {
    // The longest entry sets the column: "--table FILE" has 12 characters and two spaces follow,
    // so "--help" is filled up with eight.
    EXPECT_EQ(parse(withOptions, {"--help"}).exit->out,
              "Usage: meter [--help | --version] [OPTION...]\n"
              "Measures things.\n"
              "Runs anywhere.\n"
              "  --help        show this text\n"
              "  --version     show the version\n"
              "  --table FILE  write the table to FILE\n"
              "  --quiet       print nothing but the results\n");
}

TEST(ProgramArguments, OwnOptionsAreHandedBackInOrderWithTheirValues) {
    const auto parsed = parse(withOptions, {"--quiet", "--table", "out.txt", "--quiet"});
    EXPECT_FALSE(parsed.exit);
    ASSERT_EQ(parsed.given.size(), 3u);
    EXPECT_EQ(parsed.given[0].name, "--quiet");
    EXPECT_EQ(parsed.given[0].value, "");
    EXPECT_EQ(parsed.given[1].name, "--table");
    EXPECT_EQ(parsed.given[1].value, "out.txt");
    EXPECT_EQ(parsed.given[2].name, "--quiet");
}

// A program that takes values after its options, with a short name and an example.
constexpr std::array<ProgramOption, 2> valueOptions{
    ProgramOption{"--type", "LETTER", "the type", "-t", "meter -t K 250"},
    ProgramOption{"--csv", "", "comma-separated rows"}};
// The null pointer leaves out the second line of description. The text "[VALUE... | -]" is shown
// in the usage and also makes operands acceptable.
const ProgramInfo withValues{"meter",
                             "2.3",
                             "Measures things.",
                             nullptr,
                             valueOptions,
                             "[VALUE... | -]",
                             "Exit status: 0.\n"};

TEST(ProgramArguments, ValuesNegativeNumbersAndDashAreOperands) {
    // A dash followed by a number, or alone, is an operand. A value may follow its option or be
    // joined to it with "=". The "--" ends the options and is itself dropped, so the "--csv" after
    // it is an operand and only the one before it counts as given.
    const auto parsed = parse(withValues, {"-t", "J", "250", "-200", "-.5", "--type=K", "-",
                                           "--csv", "--", "--csv", "-x"});
    ASSERT_FALSE(parsed.exit) << parsed.exit->err;
    EXPECT_EQ(parsed.operands,
              (std::vector<std::string>{"250", "-200", "-.5", "-", "--csv", "-x"}));
    ASSERT_EQ(parsed.given.size(), 3u);
    EXPECT_EQ(parsed.given[0].name, "--type"); // the short name gives the long one
    EXPECT_EQ(parsed.given[0].value, "J");
    EXPECT_EQ(parsed.given[1].value, "K");
    EXPECT_EQ(parsed.given[2].name, "--csv");
}

TEST(ProgramArguments, ShortNamesExamplesOperandsAndTheEpilogueShowInTheHelp) {
    // Once an option has a short name, entries without one are indented by four more places so
    // that the long names line up. The example stands in the column of the descriptions.
    EXPECT_EQ(parse(withValues, {"--help"}).exit->out,
              "Usage: meter [--help | --version] [OPTION...] [VALUE... | -]\n"
              "Measures things.\n"
              "      --help         show this text\n"
              "      --version      show the version\n"
              "  -t, --type LETTER  the type\n"
              "                     e.g. meter -t K 250\n"
              "      --csv          comma-separated rows\n"
              "Exit status: 0.\n");
}

TEST(ProgramArguments, WithoutOperandsAValueOrAnInlineValueOfASwitchIsRefused) {
    // Without the operand text even "-5" is refused, though it looks like a number. "--csv=1" is
    // refused where operands are allowed, because a switch takes no value, and the message names
    // the argument with its "=1".
    const ProgramInfo noValues{"meter", "2.3", "Measures things.", nullptr, valueOptions};
    const std::pair<const ProgramInfo*, const char*> cases[] = {
        {&noValues, "250"}, {&noValues, "-5"}, {&withValues, "--csv=1"}};
    for (const auto& [info, argument] : cases) {
        const auto parsed = parse(*info, {argument});
        ASSERT_TRUE(parsed.exit) << argument;
        EXPECT_EQ(parsed.exit->status, 2);
        EXPECT_EQ(parsed.exit->err.rfind(std::string("meter: unknown argument '") + argument, 0),
                  0u);
    }
}

} // namespace
} // namespace platform
