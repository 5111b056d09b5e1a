// The contract of every command with a shell, as three tables: what each
// command and format does with a design that has a network, one that has
// none and a usage error; what the commands that write a file beside their
// report do when its name, its size or the file itself is wrong; and that
// every line of every text report fits an 80-column terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/run_command.hpp"
#include "tests/ngspice/ngspice_run.hpp"

namespace pilnet {
namespace {

using test::joined;
using test::lines_of;
using test::run;

using Words = std::vector<std::string>;

// The files a command reads: a misbuilt tank's sweep and an antenna.
const std::string kInputs = PILNET_CLI_INPUTS;
const std::string kTank = kInputs + "/tank.s1p", kAntenna = kInputs + "/antenna.s1p";

struct Command {
  std::string name;
  Words formats;  // the flags that choose a format; "" for the default
  bool sets_frequency;
  Words options = {};  // after the inputs
  Words leading = {};  // before them
};

const Command kCommands[] = {
    {"design", {"", "--json"}, false},
    {"design", {"", "--json"}, false, {"--l1-coil", "75:2.6mm:2", "--l2-coil", "60:14awg"}},
    {"design", {"", "--json"}, false, {"--load-file", kAntenna}},
    {"sweep", {"", "--csv", "--json"}, false},
    {"sweep", {"", "--csv", "--json"}, false, {"--load-file", kAntenna}},
    {"spice", {""}, false},
    {"range", {"", "--json"}, false},
    {"range", {"", "--json"}, false, {"--load-file", kAntenna}},
    {"fit", {"", "--json"}, false, {}, {kTank}},
    {"fit", {"", "--json"}, false, {"--q-each", "--l1-coil", "75:2.6mm:2"}, {kTank}},
    {"bands", {"", "--json", "--csv"}, true},
    {"parts", {"", "--json", "--csv"}, true},
    {"parts", {"", "--json", "--csv"}, true, {"--load-file", kAntenna, "--only", "80,40"}},
    {"parts",
     {"", "--json", "--csv"},
     true,
     {"--l1-coil", "75:2.6mm:2", "--l2-coil", "50:3mm:1.5"}},
};

struct Design {
  const char* what;
  Words inputs;       // F first; bands takes the other six
  int code;           // of every command but design
  bool output;        // of every command but design
  std::size_t notes;  // limit changes named where a command reports
};

const Design kDesigns[] = {
    {"with a network", {"3.5", "400", "2000", "50", "135", "60", "200"}, 0, true, 0},
    // V so large that R1 = V^2 / 2P cannot be held: no components at all.
    {"without a network", {"35", "0.1", "1e19", "1", "135", "60", "200"}, 3, false, 0},
    {"a usage error", {"3.5", "400", "2000", "fifty", "135", "60", "200"}, 2, false, 0},
    {"a limited input and a network", {"3.5", "400", "2000", "50", "200", "60", "200"}, 0, true, 1},
    // The reason stays the one line: THETA's note would come with a result.
    {"a limited input and no network", {"35", "0.1", "1e19", "1", "200", "60", "200"}, 3, false, 1},
};

TEST(CommandContract, ExitCodeOutputAndMessagesOfEveryCommandAndFormat) {
  for (const Command& c : kCommands) {
    for (const std::string& format : c.formats) {
      for (const Design& d : kDesigns) {
        SCOPED_TRACE(c.name + " " + testing::PrintToString(c.options) + " " + format + ", " +
                     d.what);
        Words args{c.name};
        args.insert(args.end(), c.leading.begin(), c.leading.end());
        args.insert(args.end(), d.inputs.begin() + (c.sets_frequency ? 1 : 0), d.inputs.end());
        args.insert(args.end(), c.options.begin(), c.options.end());
        if (!format.empty()) args.push_back(format);
        const test::Run r = run(args);
        // design still reports the panel of a design without a network.
        const bool reports = c.name == "design" && d.code == 3;
        EXPECT_EQ(r.code, reports ? 0 : d.code);
        EXPECT_EQ(!r.out.empty(), reports || d.output) << r.out;
        EXPECT_EQ(lines_of(r.err).size(), r.code == 0 ? d.notes : 1) << r.err;
        for (const std::string& l : lines_of(r.err)) EXPECT_TRUE(l.starts_with("pilnet: ")) << l;
      }
    }
  }
}

// The files a command writes beside its report: a picture (--plot, on sweep,
// range and bands) and a Touchstone file (sweep --touchstone). A bad name or
// size is a usage error; a file that cannot be written is exit 74 with one
// line on standard error and nothing on standard output, as is a full disk;
// a design without a network writes no file.
TEST(CommandContract, FilesBesideTheReport) {
  namespace fs = std::filesystem;
  const test::TemporaryDirectory dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string d = dir.path().string() + "/";
  fs::create_directory(dir.path() / "taken.png");  // a directory by that name
  const bool full_disk = fs::exists("/dev/full");
  if (full_disk) {
    fs::create_symlink("/dev/full", dir.path() / "full.png");
    fs::create_symlink("/dev/full", dir.path() / "full.s1p");
  }

  struct Case {
    Words options;
    int code;
    bool output;
    std::size_t err_lines;
    std::string written;  // a file that must then exist; "" for none
    bool needs_full_disk = false;
  };
  // With the inputs of a design with a network, unless no_network.
  const std::vector<Case> plot_cases = {
      {{"--plot", d + "ok.svg"}, 0, true, 0, "ok.svg"},
      {{"--plot", d + "ok.pdf", "--plot-size", "4096x400"}, 0, true, 0, "ok.pdf"},
      {{"--plot", d + "x.jpg"}, 2, false, 1, ""},
      {{"--plot", d + "png"}, 2, false, 1, ""},
      {{"--plot", d + "x.png/"}, 2, false, 1, ""},
      {{"--plot"}, 2, false, 1, ""},
      {{"--plot", d + "a.png", "--plot", d + "b.png"}, 2, false, 1, ""},
      {{"--plot", d + "x.png", "--plot-size", "599x400"}, 2, false, 1, ""},
      {{"--plot", d + "x.png", "--plot-size", "4096x399"}, 2, false, 1, ""},
      {{"--plot", d + "x.png", "--plot-size", "900x4097"}, 2, false, 1, ""},
      {{"--plot", d + "x.png", "--plot-size", "900"}, 2, false, 1, ""},
      {{"--plot", d + "x.png", "--plot-size", "0900x0600"}, 0, true, 0, "x.png"},
      {{"--plot", d + "x.png", "--plot-size", "+900x600"}, 2, false, 1, ""},
      {{"--plot", d + "x.png", "--plot-size", "900 x 600"}, 2, false, 1, ""},
      {{"--plot-size", "900x600"}, 2, false, 1, ""},
      {{"--plot", d + "missing/x.png"}, 74, false, 1, ""},
      {{"--plot", d + "taken.png"}, 74, false, 1, ""},
      {{"--plot", d + "full.png"}, 74, false, 1, "", true},
  };
  const std::vector<Case> sweep_cases = {
      {{"--touchstone", d + "ok.s1p"}, 0, true, 0, "ok.s1p"},
      {{"--touchstone", d + "OK.S1P", "--csv"}, 0, true, 0, "OK.S1P"},
      {{"--touchstone", d + "x.s2p"}, 2, false, 1, ""},
      {{"--touchstone", d + "x.s1p.txt"}, 2, false, 1, ""},
      {{"--touchstone", d + "missing/x.s1p"}, 74, false, 1, ""},
      {{"--touchstone", d + "full.s1p"}, 74, false, 1, "", true},
      // The picture comes first and stays; the report does not follow.
      {{"--plot", d + "first.png", "--touchstone", d + "missing/x.s1p"}, 74, false, 1, "first.png"},
  };
  const Words with_network{"3.5", "400", "2000", "50", "135", "60", "200"};
  const Words without_network{"35", "0.1", "1e19", "1", "135", "60", "200"};
  const auto check = [&](const std::string& command, const Words& inputs, const Case& c) {
    SCOPED_TRACE(command + " " + testing::PrintToString(c.options));
    if (c.needs_full_disk && !full_disk) return;
    Words args{command};
    if (command == "fit") args.push_back(kTank);
    args.insert(args.end(), inputs.begin() + (command == "bands" || command == "parts" ? 1 : 0),
                inputs.end());
    args.insert(args.end(), c.options.begin(), c.options.end());
    const test::Run r = run(args);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_EQ(!r.out.empty(), c.output);
    EXPECT_EQ(lines_of(r.err).size(), c.err_lines) << r.err;
    for (const std::string& l : lines_of(r.err)) EXPECT_TRUE(l.starts_with("pilnet: ")) << l;
    if (!c.written.empty()) {
      EXPECT_GT(fs::file_size(dir.path() / c.written), 0u);
      fs::remove(dir.path() / c.written);
    }
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "taken.png" || name.starts_with("full.")) << name << " left behind";
    }
  };
  for (const std::string command : {"sweep", "range", "bands", "parts", "fit"}) {
    for (const Case& c : plot_cases) check(command, with_network, c);
    // No network: exit 3 before any file is written.
    check(command, without_network, {{"--plot", d + "none.png"}, 3, false, 1, ""});
  }
  for (const Case& c : sweep_cases) check("sweep", with_network, c);
  check("sweep", without_network, {{"--touchstone", d + "none.s1p"}, 3, false, 1, ""});
  EXPECT_TRUE(fs::is_character_file("/dev/full") || !full_disk) << "a device was replaced";
}

// coil takes no design: a coil it can wind, and usage errors, one of them
// found only when the turns are sought.
TEST(CommandContract, CoilInEveryFormat) {
  const Words coil{"coil", "32.15", "3.5", "--diameter", "75"};
  const struct {
    const char* what;
    Words args;
    int code;
  } cases[] = {
      {"a coil", joined(coil, {"--wire", "2.6"}), 0},
      {"no wire", coil, 2},
      {"no turns can wind it", {"coil", "1e6", "3.5", "--diameter", "75", "--wire", "2.6"}, 2},
  };
  for (const std::string format : {"", "--json"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " " + format);
      const test::Run r = run(format.empty() ? c.args : joined(c.args, {format}));
      EXPECT_EQ(r.code, c.code);
      EXPECT_EQ(r.out.empty(), c.code != 0) << r.out;
      EXPECT_EQ(lines_of(r.err).size(), c.code == 0 ? 0u : 1u) << r.err;
    }
  }
}

// Text reports, help and the sweep table, each line at most 80 characters.
TEST(CommandContract, EveryLineOfTextFitsIn80Columns) {
  const std::vector<Words> cases = {
      {"design", "3.5", "400", "2000", "50", "135", "60", "200"},
      {"design", "1.8", "1e5", "3000", "50", "175", "88", "40"},
      {"design", "3.5", "400", "1.7e38", "50", "135", "60", "200"},
      {"design", "0.1", "1e30", "1e30", "1e30", "90.001", "0.001", "999999.9"},
      {"design", "3.5", "25", "50", "50", "90.001", "0.001", "999999.9"},
      {"design", "35", "40", "1e7", "1", "175", "88", "40"},           // an input impedance of 1e8
      {"design", "0.1", "1e20", "1e6", "175", "90.001", "88", "1e6"},  // a Q of 8e5
      {"sweep", "3.5", "400", "2000", "50", "135", "60", "200", "--from", "0.001", "--to", "1000"},
      {"sweep", "0.1", "1", "1", "1e6", "175", "88", "1e6", "--from", "0.001", "--to", "1000"},
      {"range", "3.5", "400", "2000", "50", "135", "60", "200", "--swr", "3"},
      {"range", "0.1", "10", "100", "1", "90.001", "0.001", "40", "--swr", "20"},
      {"bands", "400", "2000", "50", "135", "60", "200", "--cout", "20"},
      {"bands", "10", "100", "1", "90.001", "0.001", "40"},
      {"bands", "1500", "3000", "600", "175", "88", "999999.9"},
      {"bands", "400", "2000", "50", "165", "10", "40"},  // unmatched edges
      {"parts", "400", "2000", "50", "135", "60", "200", "--cout", "12", "--tune", "10-250",
       "--load", "50-1500", "--conduction", "210"},
      {"parts", "400", "2000", "50", "165", "10", "40", "--swr", "20", "--conduction", "180",
       "--tune", "0.1-1e30", "--load", "1e-30-1e-29"},  // unmatched loads, padders out of reach
      {"parts", "10", "100", "1", "90.001", "0.001", "40", "--cout", "1e30", "--steps", "3600"},
      {"parts", "400", "2000", "50", "135", "60", "200", "--cout", "1234567", "--tune",
       "1234567-7654321", "--load", "1e-7-1e38", "--only", "10"},  // the widest figures
      {"parts", "1500", "3000", "600", "175", "88", "999999.9", "--tune", "500-600", "--margin",
       "10", "--conduction", "1e-3"},
      {"coil", "32.15", "3.5", "--diameter", "75", "--awg", "14", "--current", "2.3"},
      {"coil", "1e-3", "1000", "--diameter", "1", "--awg", "40", "--current",
       "1e38"},  // the smallest coil, its loss in exponent form
      {"coil", "100", "0.001", "--diameter", "75", "--awg", "30", "--spacing", "20"},
      {"design", "3.5", "400", "2000", "50", "135", "60", "200", "--l1-coil", "75:2.6mm:2",
       "--l2-coil", "60:14awg"},
      {"parts", "400", "2000", "50", "135", "60", "200", "--cout", "12", "--tune", "10-250",
       "--load", "50-1500", "--conduction", "210", "--l1-coil", "75:2.6mm:2", "--l2-coil",
       "50:3mm:1.5"},
      {"parts", "1500", "3000", "600", "175", "88", "999999.9", "--l1-coil", "200:40awg:20",
       "--l2-coil", "200:2mm:2"},  // the coils' flags, resonances beside the bands
      {"parts", "0.1", "1", "1e6", "90.001", "0.001", "40", "--l1-coil", "1000:8mm:1", "--l2-coil",
       "10:0.01mm:1"},  // the widest figures
      {"parts", "400", "2000", "50", "135", "60", "200", "--l1-coil", "50:1mm:20", "--only",
       "40,10"},  // turns so far apart that they hardly couple
      {"design", "35", "1500", "3000", "600", "175", "88", "999999.9", "--l1-coil", "200:40awg:20",
       "--l2-coil", "50:2mm:15"},  // every flag
      {"design", "35", "0.1", "1e19", "1", "135", "60", "200", "--l1-coil", "75:2.6mm"},
      {"design", "3.5", "400", "2000", "50", "135", "60", "200", "--load-file", kAntenna,
       "--l1-coil", "75:2.6mm:2"},
      {"range", "3.5", "400", "2000", "50", "135", "60", "200", "--load-file", kAntenna},
      {"parts", "400", "2000", "50", "135", "60", "200", "--load-file", kAntenna, "--cout", "12",
       "--tune", "10-250", "--conduction", "210", "--only", "80,20,10"},
      {"fit", kTank, "3.5", "400", "2000", "50", "135", "60", "200", "--q-each", "--l1-coil",
       "75:2.6mm:2", "--l2-coil", "50:14awg"},
      {"fit", kTank, "3.5", "400", "2000", "50", "135", "60", "200", "--from", "3.5", "--to",
       "3.6"},                                                              // not a fit
      {"fit", kTank, "0.1", "1e5", "1e6", "1e4", "175", "88", "999999.9"},  // the widest figures
      {"--help"},
      {"design", "--help"},
      {"sweep", "--help"},
      {"spice", "--help"},
      {"range", "--help"},
      {"bands", "--help"},
      {"parts", "--help"},
      {"coil", "--help"},
      {"fit", "--help"},
  };
  for (const Words& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const test::Run r = run(args);
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_FALSE(r.out.empty());
    for (const std::string& l : lines_of(r.out)) EXPECT_LE(l.size(), 80u) << l;
  }
}

}  // namespace
}  // namespace pilnet
