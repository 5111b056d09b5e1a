// The words after the program's name, read before any command's own: which
// command they name, or whether they ask for help or the version. Help is
// asked for anywhere before a command's "--" ("design nan --help" helps);
// --version stands alone; before the command no other word is allowed.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pilnet::cli {

struct ProgramWords {
  enum class Ask { Command, ProgramHelp, CommandHelp, Version };
  Ask ask = Ask::Command;
  std::size_t command = 0;                 // into the names, for Command and CommandHelp
  std::span<const std::string> arguments;  // the command's words, after its name
};

// Throws UsageError for words that name no command or ask for nothing.
ProgramWords program_words(std::span<const std::string> words,
                           std::span<const std::string_view> command_names);

// "design, sweep, ... or coil (see pilnet --help)", as a usage error lists them.
std::string command_list(std::span<const std::string_view> command_names);

}  // namespace pilnet::cli
