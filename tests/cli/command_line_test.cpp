// The parser on a table of its own: what every command's words are read by.
// A short option and an option of several values are rows like any other.
#include "cli/parse/command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/parse/number_argument.hpp"

namespace pilnet::cli {
namespace {

struct Words {
  std::string x, label, plot;
  std::vector<std::string> span{"", ""};
  bool json = false, csv = false;
};

// X NUMBER, an optional LABEL, -j/--json, --csv (not with --json), --span A B,
// --plot FILE and --size that needs it.
struct Table {
  Table() : line("test", "a table for the parser's own tests") {
    number_positional(line, "X", "a number", [this](const std::string& t) { w.x = t; });
    line.positional("LABEL", "any word", [this](const std::string& t) { w.label = t; }).optional();
    line.flag("json", "JSON", w.json).short_name('j');
    line.flag("csv", "CSV", w.csv).excludes("json");
    line.option("span", "PF", "two values",
                {[this](const std::string& t) { w.span[0] = t; },
                 [this](const std::string& t) { w.span[1] = t; }})
        .check(number_check());
    line.option("plot", "FILE", "a file", [this](const std::string& t) { w.plot = t; });
    line.option("size", "WxH", "a size", [](const std::string&) {}).needs("plot");
  }
  Words parsed(const std::vector<std::string>& words) {
    line.parse(words);
    return w;
  }
  CommandLine line;
  Words w;
};

TEST(CommandLine, ReadsPositionalsFlagsAndOptionsOfOneOrMoreValues) {
  const struct {
    std::vector<std::string> words;
    std::string x, label;
    bool json;
    std::vector<std::string> span;
    std::string plot;
  } cases[] = {
      {{"3.5"}, "3.5", "", false, {"", ""}, ""},
      {{"-5", "--json"}, "-5", "", true, {"", ""}, ""},  // a negative number is a number
      {{"-.5", "-j"}, "-.5", "", true, {"", ""}, ""},    // the short name
      {{"--span", "10", "-250", "1"}, "1", "", false, {"10", "-250"}, ""},
      {{"1", "--span=10", "250"}, "1", "", false, {"10", "250"}, ""},
      {{"1", "--plot", "--json"}, "1", "", false, {"", ""}, "--json"},  // a value is the next word
      {{"1", "--", "--json"}, "1", "--json", false, {"", ""}, ""},      // "--" ends the options
      {{"--", "-x", "-y"}, "-x", "-y", false, {"", ""}, ""},  // a bad number only where X is read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    Table t;
    if (c.words.size() > 1 && c.words[1] == "-x") {
      EXPECT_THROW(t.parsed(c.words), UsageError);
      continue;
    }
    const Words w = t.parsed(c.words);
    EXPECT_EQ(w.x, c.x);
    EXPECT_EQ(w.label, c.label);
    EXPECT_EQ(w.json, c.json);
    EXPECT_EQ(w.span, c.span);
    EXPECT_EQ(w.plot, c.plot);
  }
}

TEST(CommandLine, EveryFaultIsOneLineNamingWhatIsWrong) {
  const struct {
    std::vector<std::string> words;
    std::string says;
  } cases[] = {
      {{}, "X is required"},
      {{"x"}, "X: 'x' is not a number"},
      {{"1", "a", "b"}, "test: 'b' is one argument too many"},
      {{"1", "-q"}, "test: '-q' is not an option of test (see pilnet test --help)"},
      {{"1", "--frob"}, "test: '--frob' is not an option of test"},
      {{"1", "--json", "--json"}, "--json is given more than once"},
      {{"1", "-j", "--json"}, "--json is given more than once"},
      {{"1", "--json=yes"}, "--json takes no value"},
      {{"1", "-j=1"}, "--json takes no value"},
      {{"1", "--plot"}, "--plot needs a value"},
      {{"1", "--span", "10"}, "--span needs 2 values"},
      {{"1", "--span", "10", "x"}, "--span: 'x' is not a number"},
      {{"1", "--plot", "a", "--plot", "b"}, "--plot is given more than once"},
      {{"1", "--json", "--csv"}, "--csv excludes --json"},
      {{"1", "--size", "9x9"}, "--size requires --plot"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    Table t;
    try {
      t.parsed(c.words);
      ADD_FAILURE() << "parsed";
    } catch (const UsageError& e) {
      const std::string said = e.what();
      EXPECT_NE(said.find(c.says), std::string::npos) << said;
      EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    }
  }
}

TEST(CommandLine, HelpNamesEveryRowWithinEightyColumns) {
  Table t;
  const std::string help = t.line.help();
  for (const char* part : {"Usage: pilnet test X LABEL [OPTIONS]", "-j, --json", "--span PF PF",
                           "--size WxH", "needs --plot", "not with --json", "-h, --help"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part << " not in\n" << help;
  }
  std::size_t start = 0;
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
  }
}

}  // namespace
}  // namespace pilnet::cli
