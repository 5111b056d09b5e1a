#include "cli/options/circle_options.hpp"

#include "cli/parse/number_argument.hpp"
#include "cli/parse/option_checks.hpp"

namespace pilnet::cli {
namespace {

// An SWR of 20 puts the loads at R3 / 20 and 20 R3; a step of 0.1 degree
// is finer than any tuning needs.
constexpr int kLeastSwr = 1, kGreatestSwr = 20;
constexpr int kFewestSteps = 1, kMostSteps = 3600;

}  // namespace

CircleOptions::CircleOptions(CommandLine& command, double default_swr, int default_steps)
    : swr_(default_swr), steps_(default_steps) {
  number_option(command, "swr",
                "SWR of the load circle around R3, " + std::to_string(kLeastSwr) + " to " +
                    std::to_string(kGreatestSwr) + " (default " + short_decimal(default_swr) + ")",
                number_into(swr_))
      .check(number_from_to(kLeastSwr, kGreatestSwr));
  command
      .option("steps", "N",
              "number of load phases around the circle, " + std::to_string(kFewestSteps) + " to " +
                  std::to_string(kMostSteps) + " (default " + std::to_string(default_steps) + ")",
              whole_number_into(steps_))
      .check(whole_number_from_to(kFewestSteps, kMostSteps));
}

}  // namespace pilnet::cli
