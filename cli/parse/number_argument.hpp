// Numbers on the command line, read with the syntax of the entry prompts and
// held as the design holds them.
#pragma once

#include <optional>
#include <string>

#include "cli/parse/command_line.hpp"

namespace pilnet::cli {

// Empty when the text is a number the design can hold, written in at most
// the prompt's 64 characters; else what is wrong with it.
std::string number_problem(const std::string& text);

// The check of a number the design can hold: number_problem.
Check number_check();

// The value of a text that number_check accepted.
long double number_value(const std::string& text);

// A positional or an option (--name) whose words must be numbers the design
// can hold; further checks follow number_check.
Argument& number_positional(CommandLine& c, std::string name, std::string help, Setter set);
Argument& number_option(CommandLine& c, std::string name, std::string help, Setter set);

// A setter that reads the number into value, as the design holds it.
Setter number_into(long double& value);
Setter number_into(std::optional<long double>& value);
Setter number_into(double& value);
Setter number_into(std::optional<double>& value);

// A bound or similar figure as the shortest decimal that reads back as it.
std::string short_decimal(long double x);

}  // namespace pilnet::cli
