#include "cli/parse/number_argument.hpp"

#include <charconv>
#include <optional>

#include "cli/parse/echoed_word.hpp"
#include "console/number_read.hpp"
#include "model/real.hpp"

namespace pilnet::cli {

std::string number_problem(const std::string& text) {
  // The prompts take no more of a number; here nothing is cut silently.
  if (text.size() > kTokenSignificantChars) {
    return echoed(text) + " is longer than the " + std::to_string(kTokenSignificantChars) +
           " characters a number may have";
  }
  const std::optional<long double> value = parse_real_any_exponent(text);
  if (!value) return echoed(text) + " is not a number";
  if (!Real::store(*value))
    return echoed(text) + " is too large to hold (the limit is about 1.7e38)";
  return {};
}

Check number_check() {
  return number_problem;
}

Argument& number_positional(CommandLine& c, std::string name, std::string help, Setter set) {
  Argument& a =
      c.positional(std::move(name), std::move(help), std::move(set)).check(number_check());
  a.value_name = "NUMBER";  // where a word that starts with a minus is read as a number
  return a;
}

Argument& number_option(CommandLine& c, std::string name, std::string help, Setter set) {
  return c.option(std::move(name), "NUMBER", std::move(help), std::move(set)).check(number_check());
}

Setter number_into(long double& value) {
  return [&value](const std::string& text) { value = number_value(text); };
}

Setter number_into(std::optional<long double>& value) {
  return [&value](const std::string& text) { value = number_value(text); };
}

Setter number_into(double& value) {
  return [&value](const std::string& text) { value = static_cast<double>(number_value(text)); };
}

Setter number_into(std::optional<double>& value) {
  return [&value](const std::string& text) { value = static_cast<double>(number_value(text)); };
}

long double number_value(const std::string& text) {
  return parse_real_any_exponent(text).value_or(0.0L);
}

std::string short_decimal(long double x) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(x)).ptr;
  return {text, end};
}

}  // namespace pilnet::cli
