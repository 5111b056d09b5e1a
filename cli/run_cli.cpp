#include "cli/run_cli.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cli/argument_words.hpp"
#include "cli/commands.hpp"
#include "cli/echoed_word.hpp"
#include "cli/exit_codes.hpp"
#include "cli/help_format.hpp"
#include "console/number_read.hpp"

namespace pilnet::cli {
namespace {

// CLI11 joins some messages over lines; a usage error is one line.
std::string one_line(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// CLI11 words an option's count of values in its own terms, with the type of
// the value ("--swr: 1 required TEXT:NUMBER:1 to 20 missing"); said plainly.
// Anything else it says stands as it is.
std::string count_in_words(const std::string& what) {
  const std::size_t colon = what.find(": ");
  if (colon != std::string::npos && what.ends_with(" missing")) {
    return what.substr(0, colon) + " needs a value";
  }
  if (colon != std::string::npos && what.find(": At Most 1 required", colon) == colon) {
    return what.substr(0, colon) + " is given more than once";
  }
  const std::string override_text = " was given a disallowed flag override";
  if (what.ends_with(override_text)) {
    return "--" + what.substr(0, what.size() - override_text.size()) + " takes no value";
  }
  return one_line(what);
}

// CLI11 takes "-5" for a number but "-.5" for an option "-.": written "-0.5"
// it is the same number to the reader, and CLI11 sees a number.
std::vector<std::string> with_negative_fractions_spelt_out(int argc, const char* const* argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::string& arg : args) {
    if (arg.starts_with("-.") && parse_real_any_exponent(arg)) arg.insert(1, "0");
  }
  return args;
}

int parse_and_run(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                  plot::DrawingSource& drawing) {
  int code = kExitDone;
  const Streams io{out, err, code, drawing};
  CLI::App app(
      "pilnet designs the Pi-L output network of an RF power amplifier. Without arguments it "
      "runs full screen; with a command it reports on standard output.",
      "pilnet");
  // Before the commands are added: each takes its formatter from the app.
  app.formatter(std::make_shared<HelpFormat>());
  app.set_help_flag();
  app.set_help_all_flag("-h,--help", "print the usage of every command and exit");
  app.set_version_flag("--version", "pilnet " PILNET_VERSION, "print the version and exit");
  // One command a run: a command's name after another command's arguments is
  // a surplus word, not a second report run into the first on standard output.
  app.require_subcommand(0, 1);
  for (const Command& c : kCommands) {
    c.add(*app.add_subcommand(std::string(c.name), std::string(c.description)), io);
  }
  PreparedWords prepared = prepared_words(app, with_negative_fractions_spelt_out(argc, argv));
  if (!prepared.fault.empty()) {
    err << "pilnet: " << prepared.fault << '\n';
    return kExitUsage;
  }
  std::reverse(prepared.words.begin(), prepared.words.end());  // CLI11 takes them last first
  try {
    app.parse(prepared.words);
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return kExitDone;
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitDone;
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << '\n';
    return kExitDone;
  } catch (const CLI::ExtrasError&) {
    // A command's words are judged before the parse: CLI11 leaves over only a
    // word before any command, which names none.
    const std::vector<std::string> left = app.remaining(true);
    const std::string word = left.empty() ? std::string() : left.front();
    err << "pilnet: " << echoed(word) << " is not "
        << (word.starts_with('-') ? "an option" : "a command") << ": " << command_names(app)
        << '\n';
    return kExitUsage;
  } catch (const CLI::ArgumentMismatch& e) {
    err << "pilnet: " << count_in_words(e.what()) << '\n';
    return kExitUsage;
  } catch (const CLI::ParseError& e) {
    err << "pilnet: " << one_line(e.what()) << '\n';
    return kExitUsage;
  }
  // Only a word that names no command is left over by CLI11 as an extra
  // argument; with nothing at all there is no command either.
  if (app.get_subcommands().empty()) {
    err << "pilnet: a command is required: " << command_names(app) << '\n';
    return kExitUsage;
  }
  return code;
}

}  // namespace

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            plot::DrawingSource& drawing) {
  const int code = parse_and_run(argc, argv, out, err, drawing);
  // A report lost on a full disk or a closed pipe must not pass for done.
  if (code == 0 && !out.flush()) {
    err << "pilnet: the output could not be written\n";
    return kExitOutput;
  }
  return code;
}

}  // namespace pilnet::cli
