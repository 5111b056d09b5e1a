#include "cli/options/band_choice.hpp"

#include <algorithm>

#include "cli/parse/echoed_word.hpp"
#include "cli/parse/number_argument.hpp"
#include "cli/parse/option_checks.hpp"
#include "cli/parse/word_parts.hpp"

namespace pilnet::cli {
namespace {

// The names of a --only word: one word, split at its commas.
std::vector<std::string> names_in(const std::string& word) {
  return parts_of(word, ',');
}

// Every name a band's: an empty or blank name (",80", "80,", "80, 40") is
// refused with the rest, in quotes.
std::string only_problem(const std::string& word) {
  for (const std::string& name : names_in(word)) {
    if (analysis::band_named(name) == nullptr) {
      std::string bands;
      for (const analysis::Band& b : analysis::all_bands()) {
        bands += (bands.empty() ? "" : ", ") + std::string(b.name);
      }
      return echoed(name) + " is not a band: " + bands;
    }
  }
  return {};
}

}  // namespace

BandChoice::BandChoice(CommandLine& command) {
  // Plus zero: a --cout written -0 is 0 pF, never -0 pF.
  number_option(
      command, "cout",
      "output capacitance of the device plus strays, pF, in parallel with C1 "
      "(default 0)",
      [this](const std::string& text) { cout_pf_ = static_cast<double>(number_value(text)) + 0.0; })
      .check(number_at_least(0));
  command
      .option("only", "LIST", "bands by metre name, one word separated by commas (160,80,40)",
              [this](const std::string& text) { only_ = text; })
      .check(only_problem);
}

std::vector<analysis::Band> BandChoice::chosen() const {
  const std::vector<std::string> names = names_in(only_);
  std::vector<analysis::Band> bands;
  for (const analysis::Band& b : analysis::all_bands()) {
    if (only_.empty() || std::find(names.begin(), names.end(), b.name) != names.end()) {
      bands.push_back(b);
    }
  }
  return bands;
}

}  // namespace pilnet::cli
