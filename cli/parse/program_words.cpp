#include "cli/parse/program_words.hpp"

#include <algorithm>

#include "cli/parse/command_line.hpp"
#include "cli/parse/echoed_word.hpp"

namespace pilnet::cli {
namespace {

bool is_help(const std::string& word) {
  return word == "-h" || word == "--help";
}

}  // namespace

std::string command_list(std::span<const std::string_view> command_names) {
  std::string names;
  for (std::size_t i = 0; i < command_names.size(); ++i) {
    if (i > 0) names += i + 1 == command_names.size() ? " or " : ", ";
    names += command_names[i];
  }
  return names + " (see pilnet --help)";
}

ProgramWords program_words(std::span<const std::string> words,
                           std::span<const std::string_view> command_names) {
  const auto names = [&] { return command_list(command_names); };
  // The command is the first word that names one; after "--" none can.
  std::size_t at = words.size();
  std::size_t command = 0;
  for (std::size_t i = 0; i < words.size() && words[i] != "--"; ++i) {
    const auto found = std::find(command_names.begin(), command_names.end(), words[i]);
    if (found != command_names.end()) {
      at = i;
      command = static_cast<std::size_t>(found - command_names.begin());
      break;
    }
  }
  for (std::size_t i = 0; i < words.size() && !(i > at && words[i] == "--"); ++i) {
    if (!is_help(words[i])) continue;
    if (at == words.size()) return {ProgramWords::Ask::ProgramHelp, 0, {}};
    return {ProgramWords::Ask::CommandHelp, command, {}};
  }
  for (std::size_t i = 0; i < std::min(at, words.size()); ++i) {
    const std::string& word = words[i];
    for (const std::string_view flag : {"--version", "--help", "-h"}) {
      if (word.starts_with(std::string(flag) + "=")) {
        throw UsageError(std::string(flag) + " takes no value");
      }
    }
    if (word == "--version") {
      if (words.size() == 1) return {ProgramWords::Ask::Version, 0, {}};
      const std::string& other = words[i == 0 ? 1 : 0];
      throw UsageError(echoed(other) + " is one argument too many: --version stands alone");
    }
  }
  if (at == words.size()) {
    // After "--" no word is a command: nothing named one.
    if (words.empty() || words.front() == "--")
      throw UsageError("a command is required: " + names());
  }
  if (at > 0) {
    const std::string& first = words.front();
    throw UsageError(echoed(first) + " is not " +
                     (first.starts_with('-') ? "an option: " : "a command: ") + names());
  }
  return {ProgramWords::Ask::Command, command, words.subspan(1)};
}

}  // namespace pilnet::cli
