#include "cli/options/frequency_window.hpp"

#include "cli/parse/number_argument.hpp"
#include "cli/parse/option_checks.hpp"

namespace pilnet::cli {

FrequencyWindow::FrequencyWindow(CommandLine& command, const std::string& from_default,
                                 const std::string& to_default, const std::string& what) {
  const std::string span = short_decimal(kLowestMhz) + " to " + short_decimal(kHighestMhz);
  number_option(command, "from",
                "lowest " + what + ", MHz, " + span + " (default " + from_default + ")",
                number_into(from_))
      .check(number_from_to(kLowestMhz, kHighestMhz));
  number_option(command, "to",
                "highest " + what + ", MHz, " + span + " (default " + to_default + ")",
                number_into(to_))
      .check(number_from_to(kLowestMhz, kHighestMhz));
}

void FrequencyWindow::check_order() const {
  if (from_ && to_ && !(*from_ < *to_)) throw UsageError("--to: must be above --from");
}

}  // namespace pilnet::cli
