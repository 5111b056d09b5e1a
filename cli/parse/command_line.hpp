// One command's words as a table: each positional and option with its help,
// its checks and where its value goes. The parser reads the command's words
// against the table and --help is written from it, so that an option, a short
// name or an option of several values is one row.
//
// The words are read as a careful shell tool reads them: "--" ends the
// options; a word that reads as a number is a number, minus sign and all; a
// flag takes no value and comes once, as does every option; an option's value
// is the next word, whatever it looks like, or follows "=". Every fault is a
// UsageError whose message is one line.
#pragma once

#include <deque>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace pilnet::cli {

// A usage error: exit code 2, its message (without "pilnet: ") as the one
// line on standard error.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is wrong with a value, in words that do not name it ("'0.5' is not
// from 1 to 20"); empty where it is sound.
using Check = std::function<std::string(const std::string&)>;

// Takes a value once it has passed every check.
using Setter = std::function<void(const std::string&)>;

// One row of the table, as added; its calls refine it.
struct Argument {
  enum class Kind { Positional, Flag, Option };

  // Another check, after those already there.
  Argument& check(Check c);
  // Must be given; positionals are, unless optional() is called.
  Argument& required();
  Argument& optional();
  // May not be given with the other option, named without its dashes ("json").
  Argument& excludes(std::string other);
  // Means nothing without the other option ("plot").
  Argument& needs(std::string other);
  // Also written as "-c".
  Argument& short_name(char c);

  // How a message names it: "F", or "--swr".
  std::string written() const;

  Kind kind = Kind::Option;
  std::string name;       // "F" for a positional, "swr" for --swr
  char short_letter = 0;  // 'j' for -j; none where 0
  // "NUMBER", "FILE"; empty for a flag. A positional named NUMBER reads a
  // word that starts with a minus as its own, a bad number or not.
  std::string value_name;
  std::string help;
  bool must = false;
  std::vector<Check> checks;
  std::vector<std::string> excluded, needed;  // long names, without "--"
  std::vector<Setter> setters;                // one for each value; a flag's takes ""
};

class CommandLine {
 public:
  CommandLine(std::string name, std::string description);
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // A positional word, in the order added; required unless optional().
  Argument& positional(std::string name, std::string help, Setter set);
  // --name VALUE.
  Argument& option(std::string name, std::string value_name, std::string help, Setter set);
  // --name V1 V2 ...: one setter for each value, each value checked alike.
  Argument& option(std::string name, std::string value_name, std::string help,
                   std::vector<Setter> sets);
  // --name, no value: sets into to true.
  Argument& flag(std::string name, std::string help, bool& into);

  // Reads the words that follow the command's name into the setters; throws
  // UsageError on the first fault.
  void parse(std::span<const std::string> words) const;

  const std::string& name() const { return name_; }
  const std::string& description() const { return description_; }

  // The command's --help, every line within 80 columns.
  std::string help() const;

 private:
  const Argument* long_option(const std::string& name) const;
  const Argument* short_option(char letter) const;
  std::vector<const Argument*> positionals() const;

  std::string name_, description_;
  std::deque<Argument> arguments_;  // in the order added; a deque keeps each where it is
};

}  // namespace pilnet::cli
