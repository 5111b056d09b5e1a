// The command-line fuzzer's seeds and every input it found breaking the
// contract, run through the same contract check in the ordinary build, so that
// each finding stays fixed; and the check itself, on outcomes made to break
// each of its rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/commands.hpp"
#include "tests/fuzz/argument_mutator.hpp"
#include "tests/fuzz/cli_contract.hpp"

namespace pilnet {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using Words = std::vector<std::string>;

struct Input {
  std::string name;
  Words args;
};

std::vector<Input> inputs_in(const fs::path& dir) {
  std::vector<Input> inputs;
  if (!fs::is_directory(dir)) return inputs;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    inputs.push_back({e.path().filename().string(), test::argument_vector(bytes)});
  }
  std::sort(inputs.begin(), inputs.end(),
            [](const Input& a, const Input& b) { return a.name < b.name; });
  return inputs;
}

TEST(FuzzCorpus, EverySeedAndEveryFindingKeepsTheContract) {
  const std::vector<Input> seeds = inputs_in(PILNET_CLI_CORPUS);
  ASSERT_FALSE(seeds.empty()) << PILNET_CLI_CORPUS;
  for (const fs::path dir : {PILNET_CLI_CORPUS, PILNET_CLI_REGRESSIONS}) {
    for (const Input& input : inputs_in(dir)) {
      EXPECT_EQ(test::run_and_check(input.args).breach, "") << dir.filename() / input.name;
    }
  }
}

// A command that lands brings seeds that run it, or the fuzzer would have to
// find its name by chance.
TEST(FuzzCorpus, EveryCommandHasASeedThatRunsIt) {
  const std::vector<Input> seeds = inputs_in(PILNET_CLI_CORPUS);
  for (const cli::Command& c : cli::kCommands) {
    EXPECT_TRUE(std::any_of(seeds.begin(), seeds.end(),
                            [&](const Input& s) {
                              return !s.args.empty() && s.args[0] == c.name &&
                                     test::run_and_check(s.args).code == 0;
                            }))
        << "no seed in tests/fuzz/cli_corpus runs " << c.name;
  }
}

TEST(FuzzContract, ArgumentsAreTheBytesBetweenNuls) {
  using namespace std::string_literals;
  EXPECT_EQ(test::argument_vector(""), Words{});
  EXPECT_EQ(test::argument_vector("design"), Words{"design"});
  EXPECT_EQ(test::argument_vector("a\0\0b"s), (Words{"a", "", "b"}));
  EXPECT_EQ(test::argument_vector("a\0"s), (Words{"a", ""}));
  // The mutator writes words back as the target reads them.
  for (const Words& words : {Words{"design"}, Words{"a", "", "b"}, Words{"", ""}, Words{"x", ""}}) {
    EXPECT_EQ(test::argument_vector(test::joined_bytes(words)), words);
  }
}

TEST(FuzzContract, FileOptionsArePointedIntoTheDirectory) {
  const fs::path dir = "/scratch";
  struct Case {
    Words args, redirected;
    std::vector<fs::path> files;
  };
  const Case cases[] = {
      {{"sweep", "--plot", "../../x.png", "--touchstone=/etc/t.s1p"},
       {"sweep", "--plot", "/scratch/file0.png", "--touchstone=/scratch/file1.s1p"},
       {"/scratch/file0.png", "/scratch/file1.s1p"}},
      // The value is the next word whatever it looks like; no extension, none kept.
      {{"bands", "--plot", "--json", "--plot="},
       {"bands", "--plot", "/scratch/file0", "--plot=/scratch/file1"},
       {"/scratch/file0", "/scratch/file1"}},
      // Not an option here, so no file expected; its value goes into dir all the same.
      {{"range", "--", "--plot", "a.svg"}, {"range", "--", "--plot", "/scratch/file0.svg"}, {}},
      {{"sweep", "--from", "--plot", "a.pdf"},
       {"sweep", "--from", "--plot", "/scratch/file0.pdf"},
       {}},
      // Other options, and a file option with nothing after it, stay as they are.
      {{"sweep", "--plot-size", "9x6", "--plot"}, {"sweep", "--plot-size", "9x6", "--plot"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const test::Redirected r = test::with_files_in(c.args, dir);
    EXPECT_EQ(r.args, c.redirected);
    EXPECT_EQ(r.files, c.files);
  }
}

TEST(FuzzContract, CountsAboveTheBoundRunAtIt) {
  const Words cases[][2] = {
      {{"sweep", "--points", "100000", "--points", "10001"},
       {"sweep", "--points", "10000", "--points", "10000"}},
      {{"--points=0050000", "--points="}, {"--points=10000", "--points="}},
      // Within the bound, refused by the program, or not decimal: as given.
      {{"--points", "10000", "--points", "100001", "--points", "1e5", "--steps", "100"},
       {"--points", "10000", "--points", "100001", "--points", "1e5", "--steps", "100"}},
      {{"--steps", "3600", "--steps=101"}, {"--steps", "100", "--steps=100"}},
      // A picture's sides at most 1,024; a size the program refuses as given.
      {{"--plot-size", "4096x600", "--plot-size=0900x2000", "--plot-size", "1024x1024"},
       {"--plot-size", "1024x600", "--plot-size=900x1024", "--plot-size", "1024x1024"}},
      {{"--plot-size", "5000x600", "--plot-size", "4096 x 600", "--plot-size"},
       {"--plot-size", "5000x600", "--plot-size", "4096 x 600", "--plot-size"}},
  };
  for (const auto& [given, run] : cases) EXPECT_EQ(test::with_counts_bounded(given), run);
}

TEST(FuzzContract, EachRuleIsCaughtAndHeldRunsPass) {
  const Words json{"design", "3.5", "--json"}, csv{"sweep", "--csv"}, text{"design"};
  struct Case {
    const char* what;
    Words args;
    Outcome outcome;
    bool breaks;
  };
  const Case cases[] = {
      {"a code not documented", text, {4, "", "pilnet: x\n"}, true},
      {"a documented code", text, {74, "x", "pilnet: x\npilnet: y\n"}, false},
      {"usage error with output", text, {2, "x", "pilnet: x\n"}, true},
      {"usage error in two lines", text, {2, "", "pilnet: x\npilnet: y\n"}, true},
      {"no network without a line end", text, {3, "", "pilnet: x"}, true},
      {"no network, line not ours", text, {3, "", "x\n"}, true},
      {"no network, one line", text, {3, "", "pilnet: x\n"}, false},
      {"JSON", json, {0, "{\"a\": [1, null, 2.5e-300]}\n", "pilnet: note\n"}, false},
      {"JSON with NaN", json, {0, "{\"a\": NaN}\n", ""}, true},
      {"JSON with infinity", json, {0, "[1e999]\n", ""}, true},
      {"two JSON values", json, {0, "[1]\n[2]\n", ""}, true},
      {"no JSON at all", json, {0, "", ""}, true},
      {"JSON not asked for", text, {0, "C1 73.4 pF\n", ""}, false},
      {"JSON key not snake_case", json, {0, "{\"a\": {\"C1\": 1}}\n", ""}, true},
      {"the panel's own names",
       json,
       {0, "{\"screen\": {\"C1\": \"-0.0\"}, \"c\": 0.0}", ""},
       false},
      {"JSON -0", json, {0, "{\"a\": [1, -0.0]}\n", ""}, true},
      {"CSV -0", csv, {0, "a,b\n1,-0\n", ""}, true},
      {"CSV -0.00 first", csv, {0, "a,b\n-0.00,1\n", ""}, true},
      {"CSV -0e+00", csv, {0, "a,b\n1,-0e+00\n", ""}, true},
      {"CSV below zero", csv, {0, "a,b\n-0.5,-0.001\n", ""}, false},
      {"--json after --", {"design", "--", "--json"}, {0, "text", ""}, false},
      {"--json as a value", {"sweep", "--from", "--json"}, {0, "text", ""}, false},
      {"help with --json", {"design", "--json", "--help"}, {0, "Usage: ...\n", ""}, false},
      {"CSV", csv, {0, "a,b\n1,\n\"x,y\",2\n", ""}, false},
      {"CSV row short", csv, {0, "a,b\n1,2\n3\n", ""}, true},
      {"CSV last row short, no line end", csv, {0, "a,b\n1,2\n3", ""}, true},
      {"CSV without a header", csv, {0, "", ""}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!test::outcome_breach(c.args, c.outcome).empty(), c.breaks) << c.what;
  }
}

TEST(FuzzContract, TheScratchDirectoryGoesWithAllInIt) {
  fs::path dir;
  {
    const test::ScratchDirectory scratch;
    dir = scratch.path();
    ASSERT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(dir.parent_path(), fs::temp_directory_path());
    fs::create_directory(dir / "sub");
    std::ofstream(dir / "sub" / "file0.png") << "x";
  }
  EXPECT_FALSE(fs::exists(dir));
}

}  // namespace
}  // namespace pilnet
