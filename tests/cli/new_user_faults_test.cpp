// What a new user met on the command line: counts read as octal, numbers cut
// at 64 characters, exponents judged by their size as written, dash words
// misnamed, "--" ignored, flags repeated or given values, --only taking
// numbers, frequency ranges without distinct points or bounds. Each case
// here once went wrong.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/run_command.hpp"

namespace pilnet {
namespace {

using nlohmann::ordered_json;
using test::joined;
using test::run;

const std::vector<std::string> kInputs{"3.5", "400", "2000", "50", "135", "60", "200"};
const std::vector<std::string> kSix{"400", "2000", "50", "135", "60", "200"};

std::vector<std::string> command(const std::string& name, const std::vector<std::string>& tail) {
  return joined({name}, tail);
}

std::vector<std::string> with_f(const std::string& f) {
  std::vector<std::string> in = kInputs;
  in[0] = f;
  return command("design", in);
}

// Rows of a sweep's CSV after its header.
std::size_t csv_rows(const std::vector<std::string>& args) {
  const test::Run r = run(args);
  EXPECT_EQ(r.code, 0) << r.err;
  return test::lines_of(r.out).size() - 1;
}

TEST(NewUserFaults, CountsAreDecimal) {
  const auto sweep = [](const char* points) {
    return joined(command("sweep", kInputs), {"--points", points, "--csv"});
  };
  EXPECT_EQ(csv_rows(sweep("010")), 10u);
  EXPECT_EQ(csv_rows(sweep("0777")), 777u);
  EXPECT_EQ(csv_rows(sweep("08")), 8u);
  const test::Run range = run(joined(command("range", kInputs), {"--steps", "010", "--json"}));
  ASSERT_EQ(range.code, 0) << range.err;
  EXPECT_EQ(ordered_json::parse(range.out)["loads"].size(), 10u);
}

struct UsageCase {
  std::vector<std::string> args;
  std::string err;  // the whole line
};

TEST(NewUserFaults, EachIsAUsageErrorThatNamesItsArgument) {
  const std::string seventy_zeros(70, '0');
  const std::string long_bad(10000, 'x');
  const UsageCase cases[] = {
      // Longer than the prompt's 64 characters: refused, echoed in part.
      {with_f("3." + seventy_zeros + "xyz"),
       "F: '3.00000000000000000000000000000000000...' is longer than the 64 characters a "
       "number may have"},
      {with_f(long_bad),
       "F: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is longer than the 64 "
       "characters a number may have"},
      {command("design", {long_bad}),
       "F: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is longer than the 64 characters a number "
       "may have"},
      {{long_bad},
       "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is not a command: design, sweep, "
       "spice, range, bands, parts, coil or fit (see pilnet --help)"},
      // An exponent too large is a number too large.
      {with_f("1e4933"), "F: '1e4933' is too large to hold (the limit is about 1.7e38)"},
      {with_f("1e99999"), "F: '1e99999' is too large to hold (the limit is about 1.7e38)"},
      {with_f("1e4932"), "F: '1e4932' is too large to hold (the limit is about 1.7e38)"},
      // A dash word where a number belongs is that number's fault.
      {with_f("-inf"), "F: '-inf' is not a number"},
      {with_f("-nan"), "F: '-nan' is not a number"},
      {with_f("-e5"), "F: '-e5' is not a number"},
      {with_f("-abc"), "F: '-abc' is not a number"},
      {command("bands", {"400", "-x", "50", "135", "60", "200"}), "V: '-x' is not a number"},
      {joined(command("sweep", kInputs), {"--from", "-abc"}), "--from: '-abc' is not a number"},
      // After "--" every word is an argument.
      {joined(command("design", {"--"}), joined(kInputs, {"extra"})),
       "design: 'extra' is one argument too many"},
      {joined(command("range", {"--"}), joined(kInputs, {"--steps", "5"})),
       "range: '--steps' is one argument too many"},
      {joined(command("design", kInputs), {"--", "--json"}),
       "design: '--json' is one argument too many"},
      {command("design", {"--", "--json"}), "F: '--json' is not a number"},
      // Repeated and valued flags.
      {joined(command("design", kInputs), {"--json", "--json"}), "--json is given more than once"},
      {joined(command("sweep", kInputs), {"--csv", "--csv"}), "--csv is given more than once"},
      {joined(command("bands", kSix), {"--only", "80", "--only", "40"}),
       "--only is given more than once"},
      {joined(command("design", kInputs), {"--json="}), "--json takes no value"},
      {{"--version=1"}, "--version takes no value"},
      {{"--help=1"}, "--help takes no value"},
      {{"-h=1"}, "-h takes no value"},
      {{"--version", "extra"}, "'extra' is one argument too many: --version stands alone"},
      {command("design", {"--version"}),
       "design: '--version' is not an option of design (see pilnet design --help)"},
      {joined(command("design", kInputs), {"--version"}),
       "design: '--version' is not an option of design (see pilnet design --help)"},
      // --only is one word of names, each a band's.
      {joined(command("bands", kSix), {"--only", "80,"}),
       "--only: '' is not a band: 160, 80, 60, 40, 30, 20, 17, 15, 12, 10"},
      {joined(command("bands", kSix), {"--only", ",80"}),
       "--only: '' is not a band: 160, 80, 60, 40, 30, 20, 17, 15, 12, 10"},
      {joined(command("bands", kSix), {"--only", "80, 40"}),
       "--only: ' 40' is not a band: 160, 80, 60, 40, 30, 20, 17, 15, 12, 10"},
      {joined(command("bands", kSix), {"--only", " "}),
       "--only: ' ' is not a band: 160, 80, 60, 40, 30, 20, 17, 15, 12, 10"},
      {command("bands", {"--only", "80", "40", "2000", "50", "135", "60", "200", "7"}),
       "bands: '7' is one argument too many"},
  };
  for (const UsageCase& c : cases) {
    EXPECT_EQ(test::expect_usage_error(c.args), "pilnet: " + c.err + "\n");
  }
}

TEST(NewUserFaults, FrequencyRangesHaveDistinctPointsAndBounds) {
  const std::vector<std::string> sweep = command("sweep", kInputs);
  // The default --to, 1.1 F, is 3.8500000000000005: 101 points, one value.
  EXPECT_EQ(test::expect_usage_error(joined(sweep, {"--from", "3.85"})),
            "pilnet: --to: 3.8500000000000005 lies too close to --from 3.85 for 101 distinct "
            "frequencies\n");
  for (const std::vector<std::string>& range : {std::vector<std::string>{"--to", "1e38"},
                                                {"--to", "1000.001"},
                                                {"--from", "0.0009"},
                                                {"--from", "1e-300"}}) {
    const std::string err = test::expect_usage_error(joined(sweep, range));
    EXPECT_NE(err.find("is not from 0.001 to 1000"), std::string::npos) << err;
    test::expect_usage_error(joined(command("spice", kInputs), range));
  }
  EXPECT_EQ(csv_rows(joined(sweep, {"--from", "0.001", "--to", "1000", "--points", "3", "--csv"})),
            3u);
  // Two points a rounding apart are still two frequencies.
  EXPECT_EQ(csv_rows(joined(sweep, {"--from", "3.85", "--points", "2", "--csv"})), 2u);
}

// Tiny numbers, however written, are tiny; help is help wherever it stands.
TEST(NewUserFaults, TinyNumbersAreRaisedAndHelpIsHelp) {
  for (const char* tiny : {"1e-5000", "0e999999999", "1e-4955", "-1e-99999"}) {
    const test::Run r = run(with_f(tiny));
    EXPECT_EQ(r.code, 0) << tiny;
    EXPECT_EQ(r.err, "pilnet: F " + std::string(tiny) + " raised to the lower limit 0.1\n");
  }
  const test::Run help = run(command("design", {"nan", "--help"}));
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out, run({"design", "--help"}).out);
  EXPECT_NE(help.out.find("THETA"), std::string::npos);
  // "--" ends the options, and what follows is still read as numbers.
  const test::Run separated = run(joined(command("design", {"--json", "--"}), kInputs));
  EXPECT_EQ(separated.code, 0) << separated.err;
  EXPECT_EQ(separated.out, run(joined(command("design", kInputs), {"--json"})).out);
}

// --only takes one word: the numbers after it are the inputs, however many.
TEST(NewUserFaults, OnlyTakesOneWord) {
  const test::Run before =
      run(command("bands", {"--only", "80", "40", "2000", "50", "135", "60", "200", "--json"}));
  ASSERT_EQ(before.code, 0) << before.err;
  const test::Run after =
      run(command("bands", {"40", "2000", "50", "135", "60", "200", "--only", "80", "--json"}));
  EXPECT_EQ(before.out, after.out);
  EXPECT_EQ(ordered_json::parse(before.out)["bands"].size(), 1u);
}

// The list under the heading holds each band's L1 and L2; taps come with the
// coils themselves.
TEST(NewUserFaults, TheBandsCoilColumnsSayWhatTheyHold) {
  const test::Run r = run(command("bands", kSix));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.find("taps"), std::string::npos);
  EXPECT_NE(r.out.find("The coils of each band, from the design at its centre\n"
                       "  Band          L1 uH        L2 uH\n"
                       "  160 m        59.231       7.2543\n"),
            std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace pilnet
