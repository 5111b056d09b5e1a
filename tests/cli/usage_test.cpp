// The command line's contract with the shell: usage errors, limit notes,
// --help and --version.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli.hpp"
#include "plot/linked_drawing.hpp"
#include "tests/cli/run_command.hpp"

namespace pilnet::cli::test {
namespace {

std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

std::vector<std::string> reference_with(std::size_t index, const std::string& value) {
  std::vector<std::string> in = pilnet::test::reference_inputs();
  in[index] = value;
  return in;
}

struct UsageCase {
  std::vector<std::string> args;
  std::string names;  // what the message must name
};

TEST(Usage, EveryErrorExitsWith2AndOneLineOnStandardErrorOnly) {
  const std::vector<std::string> six{"3.5", "400", "2000", "50", "135", "60"};
  const UsageCase cases[] = {
      {{}, "command"},
      {{"frob"}, "'frob' is not a command: design, sweep, spice, range, bands, parts, coil or fit"},
      {{"--frob"}, "'--frob' is not an option"},
      // Not -h with a flag stacked on it.
      {{"-hx"}, "'-hx' is not an option: design, sweep, spice, range, bands, parts, coil or fit"},
      {{"-h-", "design"}, "'-h-' is not an option"},
      {with({"design"}, six), "QI"},
      {with(with({"design"}, pilnet::test::reference_inputs()), {"7", "8"}),
       "design: '7' is one argument too many"},
      {with({"design"}, reference_with(0, "abc")), "F"},
      {with({"design"}, reference_with(1, "")), "P"},
      {with({"design"}, reference_with(2, "2e3x")), "V"},
      {with({"design"}, reference_with(6, "1e39")), "QI"},
      {with({"design"}, reference_with(3, "1e5000")), "R3"},
      {with(with({"design"}, pilnet::test::reference_inputs()), {"--frob"}),
       "design: '--frob' is not an option of design"},
      {with(with({"design"}, pilnet::test::reference_inputs()), {"-5"}),
       "design: '-5' is one argument too many"},
      {with(with({"design"}, pilnet::test::reference_inputs()),
            with({"sweep"}, pilnet::test::reference_inputs())),
       "design: 'sweep' is one argument too many"},
      {with(with({"design"}, pilnet::test::reference_inputs()), {"design"}), "'design'"},
      {with({"design"}, reference_with(5, "-abc")), "-abc"},  // not taken for a missing QI
      {with(with({"design"}, pilnet::test::reference_inputs()), {"--json=no"}),
       "--json takes no value"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--points", "1"}), "--points"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--points", "100001"}), "--points"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--points", "2.5"}), "--points"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--points"}),
       "--points needs a value"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--to", "4", "--to", "5"}),
       "--to is given more than once"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--from", "0"}), "--from"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--from", "-1"}), "--from"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--from", "1e-300"}),
       "--from"},  // held as 0
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--from", "4", "--to", "3"}),
       "--to"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--from", "3", "--to", "3"}),
       "--to"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--to", "x"}), "--to"},
      {with(with({"sweep"}, pilnet::test::reference_inputs()), {"--csv", "--json"}), "--json"},
      {with(with({"spice"}, pilnet::test::reference_inputs()), {"--to", "1"}), "--to"},
      // Checked before the note on the limited F is written.
      {with({"sweep"}, with(reference_with(0, "50"), {"--from", "40"})), "--to"},
      // A word is echoed as text: control characters escaped, never a line
      // end or a terminal's escape sequence, and cut between UTF-8 characters.
      {{"bands\n4"}, "'bands\\x0a4' is not a command"},
      {with({"design"}, reference_with(0, "\x1b[2J\r")), "F: '\\x1b[2J\\x0d' is not a number"},
      {{std::string(36, 'x') + "\u00e9" + std::string(10, 'x')},
       "'" + std::string(36, 'x') + "...'"},
      {{std::string(50, '\x80')}, "'" + std::string(34, '\x80') + "...'"},
  };
  for (const UsageCase& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + ' ';
    SCOPED_TRACE(line);
    const pilnet::test::Run r = pilnet::test::run(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.err.rfind("pilnet: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
  }
}

TEST(Usage, ValuesTheLimitsChangeAreNamedOnStandardErrorAndTheRunSucceeds) {
  struct Case {
    std::vector<std::string> inputs;
    std::string note;
  };
  const Case cases[] = {
      {reference_with(0, "0.05"), "pilnet: F 0.05 raised to the lower limit 0.1\n"},
      {reference_with(0, "50"), "pilnet: F 50 lowered to the upper limit 35\n"},
      {reference_with(5, "-5"), "pilnet: BETA -5 raised to the lower limit 0.001\n"},
      {reference_with(5, "-.5"), "pilnet: BETA -.5 raised to the lower limit 0.001\n"},
      {reference_with(4, "9E1"), "pilnet: THETA 9E1 raised to the lower limit 90.001\n"},
      {reference_with(6, "1e7"), "pilnet: QI 1e7 lowered to the upper limit 999999.9\n"},
      {{"1", "0", "0", "0", "200", "100", "1"},
       "pilnet: P 0 raised to the lower limit 0.1\n"
       "pilnet: V 0 raised to the lower limit 1\n"
       "pilnet: R3 0 raised to the lower limit 1\n"
       "pilnet: THETA 200 lowered to the upper limit 175\n"
       "pilnet: BETA 100 lowered to the upper limit 88\n"
       "pilnet: QI 1 raised to the lower limit 40\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const pilnet::test::Run r = pilnet::test::run(with({"design"}, c.inputs));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, c.note);
    EXPECT_FALSE(r.out.empty());
  }
  const pilnet::test::Run bound = pilnet::test::run(with({"design"}, reference_with(0, "35")));
  EXPECT_EQ(bound.err, "");  // a value on its bound stays
}

TEST(Usage, HelpNamesEveryCommandAndOptionAndVersionTheProjectVersion) {
  for (const char* flag : {"-h", "--help"}) {
    const pilnet::test::Run r = pilnet::test::run({flag});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    for (const char* word :
         {"design",  "sweep",     "spice",     "range",        "bands",       "parts", "coil",
          "--tune",  "--load",    "--margin",  "--conduction", "--limit-dbc", "--swr", "--steps",
          "--cout",  "--only",    "--json",    "--csv",        "--from",      "--to",  "--points",
          "THETA",   "QI",        "--version", "L_UH",         "--diameter",  "--awg", "--wire",
          "--pitch", "--spacing", "--current", "--l1-coil",    "--l2-coil"}) {
      EXPECT_NE(r.out.find(word), std::string::npos) << flag << " lacks " << word;
    }
  }
  const pilnet::test::Run command_help = pilnet::test::run({"sweep", "--help"});
  EXPECT_EQ(command_help.code, 0);
  EXPECT_NE(command_help.out.find("--points"), std::string::npos);

  const pilnet::test::Run v = pilnet::test::run({"--version"});
  EXPECT_EQ(v.code, 0);
  EXPECT_EQ(v.out, "pilnet " PILNET_VERSION "\n");
}

// A report that the output does not take (a full disk) is a failure, said as
// such, not done.
TEST(Usage, AnOutputThatCannotBeWrittenFails) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           with({"design"}, pilnet::test::reference_inputs()), {"--version"}}) {
    std::vector<const char*> argv{"pilnet"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostream broken(nullptr);  // takes nothing
    std::ostringstream err;
    plot::LinkedDrawing drawing;
    EXPECT_EQ(run_cli(static_cast<int>(argv.size()), argv.data(), broken, err, drawing),
              kExitOutput);
    EXPECT_EQ(err.str(), "pilnet: the output could not be written\n");
  }
}

}  // namespace
}  // namespace pilnet::cli::test
