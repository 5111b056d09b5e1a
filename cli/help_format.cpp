#include "cli/help_format.hpp"

#include <CLI/App.hpp>
#include <sstream>

namespace pilnet::cli {
namespace {

constexpr std::size_t kColumns = 79;
// Under the help of every command, each command's text is indented by two.
constexpr std::size_t kCommandIndent = 2;

std::string wrapped_line(const std::string& text, std::size_t width) {
  std::istringstream words(text);
  std::string out, line;
  for (std::string word; words >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return out + line;
}

// Each line of text with its words wrapped into lines of at most width
// characters (a longer word stands on a line of its own).
std::string wrapped(const std::string& text, std::size_t width) {
  std::istringstream lines(text);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    out += (out.empty() ? "" : "\n") + wrapped_line(line, width);
  }
  if (text.ends_with('\n')) out += '\n';
  return out;
}

}  // namespace

std::string HelpFormat::make_description(const CLI::App* app) const {
  return wrapped(CLI::Formatter::make_description(app), kColumns - kCommandIndent);
}

// The description stands behind the name column, on every line.
std::string HelpFormat::make_option_desc(const CLI::Option* opt) const {
  return wrapped(CLI::Formatter::make_option_desc(opt),
                 kColumns - kCommandIndent - get_column_width());
}

}  // namespace pilnet::cli
