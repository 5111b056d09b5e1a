// A command's --help, written from its table of arguments.
#include <fmt/format.h>

#include <algorithm>

#include "cli/parse/command_line.hpp"
#include "cli/parse/wrapped_text.hpp"

namespace pilnet::cli {
namespace {

// The column the descriptions stand in; a longer name has its description on
// the line below.
constexpr std::size_t kNameColumn = 24;

// "--swr NUMBER", "-j, --json", "--plot-size WxH", "F".
std::string words_of(const Argument& a) {
  if (a.kind == Argument::Kind::Positional) return a.name;
  std::string text =
      a.short_letter != 0 ? fmt::format("-{}, --{}", a.short_letter, a.name) : "--" + a.name;
  for (std::size_t i = 0; i < a.setters.size() && a.kind == Argument::Kind::Option; ++i) {
    text += ' ' + a.value_name;
  }
  return text;
}

// What the help adds to an argument's own words: what it needs and excludes.
std::string described(const Argument& a) {
  std::string text = a.help;
  if (a.kind != Argument::Kind::Positional && a.must) text += "; required";
  for (const std::string& n : a.needed) text += "; needs --" + n;
  for (const std::string& e : a.excluded) text += "; not with --" + e;
  return text;
}

std::string row(const std::string& words, const std::string& description) {
  const std::size_t width = kHelpColumns - kNameColumn;
  const std::string text = wrapped(description, width, kNameColumn);
  if (words.size() + 2 + 2 > kNameColumn) {
    return "  " + words + '\n' + std::string(kNameColumn, ' ') + text + '\n';
  }
  return fmt::format("  {:<{}}{}\n", words, kNameColumn - 2, text);
}

}  // namespace

std::string CommandLine::help() const {
  std::string usage = "Usage: pilnet " + name_;
  for (const Argument* p : positionals()) usage += ' ' + p->name;
  usage += " [OPTIONS]";
  std::string text = wrapped(usage, kHelpColumns, 7) + "\n\n" +
                     wrapped(description_, kHelpColumns) + "\n\nArguments:\n";
  for (const Argument* p : positionals()) text += row(words_of(*p), described(*p));
  text += "\nOptions:\n";
  for (const Argument& a : arguments_) {
    if (a.kind != Argument::Kind::Positional) text += row(words_of(a), described(a));
  }
  return text + row("-h, --help", "print this help and exit");
}

}  // namespace pilnet::cli
