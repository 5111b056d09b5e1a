#include "cli/run_cli.hpp"

#include <array>
#include <string>
#include <vector>

#include "cli/commands.hpp"
#include "cli/output/document.hpp"
#include "cli/parse/program_words.hpp"
#include "cli/parse/wrapped_text.hpp"
#include "cli/run/delivery.hpp"

namespace pilnet::cli {
namespace {

constexpr std::array<std::string_view, kCommands.size()> command_names() {
  std::array<std::string_view, kCommands.size()> names{};
  for (std::size_t i = 0; i < kCommands.size(); ++i) names[i] = kCommands[i].name;
  return names;
}
constexpr auto kCommandNames = command_names();

std::string program_help() {
  std::string text =
      wrapped(
          "pilnet designs the Pi-L output network of an RF power amplifier. Without "
          "arguments it runs full screen; with a command it reports on standard output.",
          kHelpColumns) +
      "\n\nUsage: pilnet\n       pilnet COMMAND ARGUMENTS [OPTIONS]\n       pilnet --version\n\n"
      "Options:\n  -h, --help              print the usage of every command and exit\n"
      "  --version               print the version and exit\n\nCommands:\n";
  for (const Command& c : kCommands) {
    CommandLine line(std::string(c.name), std::string(c.description));
    c.bind(line);
    text += "\n" + line.help();
  }
  return text;
}

int parse_and_run(std::span<const std::string> words, Streams io) {
  try {
    const ProgramWords asked = program_words(words, kCommandNames);
    switch (asked.ask) {
      case ProgramWords::Ask::ProgramHelp:
        io.out << program_help();
        return kExitDone;
      case ProgramWords::Ask::Version:
        io.out << "pilnet " << program_version() << '\n';
        return kExitDone;
      case ProgramWords::Ask::CommandHelp:
      case ProgramWords::Ask::Command:
        break;
    }
    const Command& c = kCommands[asked.command];
    CommandLine line(std::string(c.name), std::string(c.description));
    const CommandRun run = c.bind(line);
    if (asked.ask == ProgramWords::Ask::CommandHelp) {
      io.out << line.help();
      return kExitDone;
    }
    line.parse(asked.arguments);
    return run(io);
  } catch (const UsageError& e) {
    io.err << "pilnet: " << e.what() << '\n';
    return kExitUsage;
  } catch (const NoNetwork& e) {
    io.err << "pilnet: " << e.what() << '\n';
    return kExitNoNetwork;
  } catch (const UnreadableInput& e) {
    io.err << "pilnet: " << e.what() << '\n';
    return kExitNoInput;
  }
}

}  // namespace

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            plot::DrawingSource& drawing) {
  const std::vector<std::string> words(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);
  const int code = parse_and_run(words, {out, err, drawing});
  // A report lost on a full disk or a closed pipe must not pass for done.
  if (code == kExitDone && !out.flush()) {
    err << "pilnet: the output could not be written\n";
    return kExitOutput;
  }
  return code;
}

}  // namespace pilnet::cli
