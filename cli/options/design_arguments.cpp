#include "cli/options/design_arguments.hpp"

#include "cli/parse/number_argument.hpp"

namespace pilnet::cli {
namespace {

// "LOW to HIGH", "at least LOW": the input's limits as the help states them.
std::string range_text(const Limit& limit) {
  if (limit.lower && limit.upper) {
    return short_decimal(*limit.lower) + " to " + short_decimal(*limit.upper);
  }
  if (limit.lower) return "at least " + short_decimal(*limit.lower);
  if (limit.upper) return "at most " + short_decimal(*limit.upper);
  return "any value";
}

// "HELP, UNIT (RANGE; NOTE)", as --help describes each input.
std::string description(const DesignInput& in) {
  std::string text(in.help);
  if (!in.unit.empty()) text += ", " + std::string(in.unit);
  text += " (" + range_text(in.limit);
  if (!in.note.empty()) text += "; " + std::string(in.note);
  return text + ")";
}

}  // namespace

DesignArguments::DesignArguments(CommandLine& command, Frequency frequency) {
  for (std::size_t i = frequency == Frequency::Given ? 0 : 1; i < kDesignInputs.size(); ++i) {
    const DesignInput& in = kDesignInputs[i];
    number_positional(command, std::string(in.name), description(in),
                      [this, i](const std::string& text) { text_[i] = text; });
  }
}

DesignInputs DesignArguments::inputs(long double f_mhz) const {
  auto value = [this](std::size_t i) { return number_value(text_[i]); };
  return {text_[0].empty() ? f_mhz : value(0),
          value(1),
          value(2),
          value(3),
          value(4),
          value(5),
          value(6)};
}

OperatingPoint DesignArguments::operating_point(long double f_mhz) const {
  return pilnet::operating_point(inputs(f_mhz));
}

std::vector<std::string> DesignArguments::limit_notes(
    const std::vector<LimitChange>& limits) const {
  std::vector<std::string> notes;
  for (const LimitChange& c : limits) {
    std::string given = text_[c.input];
    if (given.empty()) given = short_decimal(c.given);
    notes.push_back(std::string(kDesignInputs[c.input].name) + ' ' + given +
                    (c.raised ? " raised to the lower limit " : " lowered to the upper limit ") +
                    short_decimal(c.limit));
  }
  return notes;
}

}  // namespace pilnet::cli
