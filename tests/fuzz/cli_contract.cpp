#include "tests/fuzz/cli_contract.hpp"

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "cli/exit_codes.hpp"
#include "cli/options/frequency_range.hpp"
#include "cli/options/plot_option.hpp"
#include "cli/parse/option_checks.hpp"
#include "cli/run_cli.hpp"
#include "plot/linked_drawing.hpp"

namespace pilnet::test {
namespace {

namespace fs = std::filesystem;

// The options whose value names a file the command writes.
constexpr std::array<std::string_view, 2> kFileOptions{"--plot", "--touchstone"};

// A count option, the most a run takes, and the most the program accepts.
struct CountBound {
  std::string_view option;
  int most_run, most_accepted;
};
// A build sheet of 3600 loads at each edge takes seconds in the program as
// released, where its 36 take milliseconds; a hundred run the same code.
constexpr std::array<CountBound, 2> kCountBounds{
    {{"--points", 10000, cli::kMaxPoints}, {"--steps", 100, 3600}}};

// The count as the program reads it, lowered to the bound where it lies
// between the bound and the most the program takes.
void bound_count(std::string& value, const CountBound& b) {
  const int n = cli::whole_number(value);
  if (n > b.most_run && n <= b.most_accepted) value = std::to_string(b.most_run);
}

// A picture's side, the most a run draws: a 4096x4096 PNG alone takes 0.4 s in
// the program as released, and more than a second under the fuzzer.
constexpr int kMostPictureSide = 1024;

// A size the program takes, each side lowered to the bound.
void bound_size(std::string& value) {
  const std::optional<plot::Size> size = cli::plot_size_of(value);
  if (!size || (size->width <= kMostPictureSide && size->height <= kMostPictureSide)) return;
  value = std::to_string(std::min(size->width, kMostPictureSide)) + "x" +
          std::to_string(std::min(size->height, kMostPictureSide));
}

// The option's value, spaced or joined by "=", through bound: true where
// word i was the option.
template <class Bound>
bool bound_value(std::vector<std::string>& args, std::size_t& i, std::string_view option,
                 Bound bound) {
  if (args[i] == option && i + 1 < args.size()) {
    bound(args[++i]);
    return true;
  }
  if (args[i].starts_with(option) && args[i].size() > option.size() &&
      args[i][option.size()] == '=') {
    std::string value = args[i].substr(option.size() + 1);
    bound(value);
    args[i] = std::string(option) + "=" + value;
    return true;
  }
  return false;
}

bool is_file_option(std::string_view word) {
  return std::find(kFileOptions.begin(), kFileOptions.end(), word) != kFileOptions.end();
}

// "--plot=a.svg" names "--plot"; any other word names nothing.
std::string_view joined_option(std::string_view word) {
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view option = word.substr(0, equals);
  return is_file_option(option) ? option : std::string_view();
}

// Whether word i is an option or a flag as the command reads it: before any
// "--", and not the value of the option before it ("--from --json" makes
// "--json" a bad frequency). A flag right after another flag is left
// unjudged, which only ever skips a check.
bool stands_as_option(const std::vector<std::string>& args, std::size_t i) {
  for (std::size_t k = 0; k < i; ++k) {
    if (args[k] == "--") return false;
  }
  if (i == 0) return true;
  const std::string& before = args[i - 1];
  return !(before.starts_with("--") && before.size() > 2 && before.find('=') == std::string::npos);
}

bool asked(const std::vector<std::string>& args, std::string_view flag) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == flag && stands_as_option(args, i)) return true;
  }
  return false;
}

// Help or the version is written in place of any report.
bool helps(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& w) {
    return w == "-h" || w == "--help" || w == "--version";
  });
}

// The number of fields in each record of a CSV text, quoted fields as
// RFC 4180 writes them.
std::vector<std::size_t> csv_field_counts(std::string_view text) {
  std::vector<std::size_t> counts;
  std::size_t fields = 1;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      ++fields;
    } else if (!quoted && c == '\n') {
      counts.push_back(fields);
      fields = 1;
    }
  }
  if (!text.empty() && text.back() != '\n') counts.push_back(fields);
  return counts;
}

// A cell that is a zero written with a minus: "-0", "-0.0", "-0e+00".
bool negative_zero_cell(std::string_view out) {
  for (std::size_t at = out.find("-0"); at != std::string_view::npos; at = out.find("-0", at + 1)) {
    if (at > 0 && out[at - 1] != ',' && out[at - 1] != '\n') continue;
    std::size_t end = at + 2;
    while (end < out.size() && (out[end] == '0' || out[end] == '.')) ++end;
    if (end < out.size() && out[end] == 'e') {
      end = out.find_first_of(",\n", end);
      if (end == std::string_view::npos) end = out.size();
    }
    if (end == out.size() || out[end] == ',' || out[end] == '\n') return true;
  }
  return false;
}

std::string csv_breach(std::string_view out) {
  if (negative_zero_cell(out)) return "a CSV cell written -0";
  const std::vector<std::size_t> counts = csv_field_counts(out);
  if (counts.empty()) return "no CSV header";
  for (std::size_t row = 1; row < counts.size(); ++row) {
    if (counts[row] != counts[0]) {
      return "CSV row " + std::to_string(row) + " has " + std::to_string(counts[row]) +
             " fields, the header " + std::to_string(counts[0]);
    }
  }
  return {};
}

// Every key snake_case (the panel's own names under "screen" aside) and no
// number written -0, read as the parser reads it: without a tree, so that a
// sweep of many rows is checked quickly.
class JsonRules : public nlohmann::json::json_sax_t {
 public:
  std::string breach;

  bool key(string_t& k) override {
    const bool snake =
        !k.empty() && k[0] >= 'a' && k[0] <= 'z' && std::all_of(k.begin(), k.end(), [](char c) {
          return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        });
    if (!snake && screen_depth_ == 0) breach = "the JSON key '" + k + "' is not snake_case";
    if (depth_ == 1 && k == "screen") screen_next_ = true;
    return breach.empty();
  }
  bool start_object(std::size_t) override {
    ++depth_;
    if (screen_next_ || screen_depth_ > 0) ++screen_depth_;
    screen_next_ = false;
    return true;
  }
  bool end_object() override {
    --depth_;
    if (screen_depth_ > 0) --screen_depth_;
    return true;
  }
  bool number_float(number_float_t x, const string_t&) override {
    if (x == 0 && std::signbit(x)) breach = "a JSON number written -0";
    return after_value();
  }
  bool null() override { return after_value(); }
  bool boolean(bool) override { return after_value(); }
  bool number_integer(number_integer_t) override { return after_value(); }
  bool number_unsigned(number_unsigned_t) override { return after_value(); }
  bool string(string_t&) override { return after_value(); }
  bool binary(binary_t&) override { return after_value(); }
  bool start_array(std::size_t) override {
    screen_next_ = false;
    return true;
  }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    breach = "not JSON, or a number in it not finite";
    return false;
  }

 private:
  bool after_value() {
    screen_next_ = false;
    return breach.empty();
  }
  int depth_ = 0, screen_depth_ = 0;
  bool screen_next_ = false;
};

// JSON has no NaN or infinity, and the parser refuses a number too large for
// a double (its error 406): a text it accepts holds finite numbers only.
std::string json_breach(const std::string& out) {
  JsonRules rules;
  if (!nlohmann::json::sax_parse(out, &rules) && rules.breach.empty()) return "not JSON";
  return rules.breach;
}

std::string files_breach(const std::vector<fs::path>& files) {
  for (const fs::path& file : files) {
    std::error_code error;
    if (fs::file_size(file, error) == 0 || error) return "a file option's file not written";
  }
  return {};
}

// The start of a text, control characters written as \xNN, for a report.
std::string shown(std::string_view text, std::size_t most) {
  std::string s;
  for (const char c : text.substr(0, std::min(most, text.size()))) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      constexpr char kHex[] = "0123456789abcdef";
      s += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else {
      s += c;
    }
  }
  return text.size() > most ? s + "..." : s;
}

std::string report(std::string_view what, const std::vector<std::string>& args, const Outcome& o) {
  std::string r = std::string(what) + " (exit " + std::to_string(o.code) + ")\n  arguments:";
  for (const std::string& a : args) r += " '" + shown(a, 80) + "'";
  return r + "\n  stdout: " + shown(o.out, 300) + "\n  stderr: " + shown(o.err, 300);
}

// Whether any argument is a file option, spaced or joined.
bool names_a_file(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& w) {
    return is_file_option(w) || !joined_option(w).empty();
  });
}

}  // namespace

ScratchDirectory::ScratchDirectory() {
  std::string name = (fs::temp_directory_path() / "pilnet-cli-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch directory");
  path_ = name;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::vector<std::string> argument_vector(std::string_view bytes) {
  std::vector<std::string> args;
  if (bytes.empty()) return args;
  for (std::size_t start = 0;;) {
    const std::size_t nul = bytes.find('\0', start);
    args.emplace_back(bytes.substr(start, nul - start));
    if (nul == std::string_view::npos) return args;
    start = nul + 1;
  }
}

Redirected with_files_in(std::vector<std::string> args, const fs::path& dir) {
  Redirected r;
  std::size_t named = 0;
  auto into_dir = [&](std::string_view value) {
    fs::path file = dir / ("file" + std::to_string(named++));
    return file.concat(fs::path(value).extension().string());
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string& word = args[i];
    const bool option = stands_as_option(args, i);
    fs::path file;
    if (is_file_option(word) && i + 1 < args.size()) {
      file = into_dir(args[i + 1]);
      args[++i] = file.string();
    } else if (const std::string_view name = joined_option(word); !name.empty()) {
      file = into_dir(std::string_view(word).substr(name.size() + 1));
      word = std::string(name) + "=" + file.string();
    } else {
      continue;
    }
    if (option) r.files.push_back(file);
  }
  r.args = std::move(args);
  return r;
}

std::vector<std::string> with_counts_bounded(std::vector<std::string> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    for (const CountBound& b : kCountBounds) {
      if (bound_value(args, i, b.option, [&](std::string& v) { bound_count(v, b); })) break;
    }
    bound_value(args, i, "--plot-size", bound_size);
  }
  return args;
}

std::string outcome_breach(const std::vector<std::string>& args, const Outcome& o) {
  if (std::find(cli::kExitCodes.begin(), cli::kExitCodes.end(), o.code) == cli::kExitCodes.end()) {
    return "an exit code not documented";
  }
  if (o.code == cli::kExitUsage || o.code == cli::kExitNoNetwork) {
    if (!o.out.empty()) return "standard output written";
    if (std::count(o.err.begin(), o.err.end(), '\n') != 1 || !o.err.ends_with('\n')) {
      return "standard error is not one line";
    }
    if (!o.err.starts_with("pilnet: ")) return "standard error does not start \"pilnet: \"";
  }
  if (o.code != cli::kExitDone || helps(args)) return {};
  if (asked(args, "--json")) {
    if (std::string b = json_breach(o.out); !b.empty()) return b;
  }
  if (asked(args, "--csv")) {
    if (std::string b = csv_breach(o.out); !b.empty()) return b;
  }
  return {};
}

Checked run_and_check(const std::vector<std::string>& args) {
  std::optional<ScratchDirectory> dir;
  Redirected run{with_counts_bounded(args), {}};
  if (names_a_file(run.args)) run = with_files_in(run.args, dir.emplace().path());
  std::vector<const char*> argv{"pilnet"};
  for (const std::string& a : run.args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  Outcome o{-1, {}, {}};
  plot::LinkedDrawing drawing;
  try {
    o.code = cli::run_cli(static_cast<int>(argv.size()), argv.data(), out, err, drawing);
  } catch (const std::exception& e) {
    return {-1,
            report(std::string("run_cli threw: ") + e.what(), args, {-1, out.str(), err.str()})};
  } catch (...) {
    return {-1, report("run_cli threw", args, {-1, out.str(), err.str()})};
  }
  o.out = out.str();
  o.err = err.str();
  std::string what = outcome_breach(run.args, o);
  if (what.empty() && o.code == cli::kExitDone && !helps(run.args)) what = files_breach(run.files);
  return {o.code, what.empty() ? what : report(what, args, o)};
}

}  // namespace pilnet::test
