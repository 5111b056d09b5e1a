#include "cli/options/frequency_range.hpp"

#include "analysis/sweep.hpp"
#include "cli/parse/number_argument.hpp"
#include "cli/parse/option_checks.hpp"

namespace pilnet::cli {
namespace {

constexpr double kDefaultSpan = 1.1;  // either side of F, as a factor
constexpr int kDefaultPoints = 101;

}  // namespace

FrequencyRange::FrequencyRange(CommandLine& command) : window_(command, "F/1.1", "F*1.1") {
  command
      .option("points", "N",
              "number of frequencies, " + std::to_string(kMinPoints) + " to " +
                  std::to_string(kMaxPoints) + " (default " + std::to_string(kDefaultPoints) + ")",
              [this](const std::string& text) { points_ = whole_number(text); })
      .check(whole_number_from_to(kMinPoints, kMaxPoints));
}

bool FrequencyRange::given() const {
  return window_.from() || window_.to() || points_;
}

FrequencySteps FrequencyRange::resolve(double f_mhz) const {
  const double from = window_.from().value_or(f_mhz / kDefaultSpan);
  const double to = window_.to().value_or(f_mhz * kDefaultSpan);
  const int points = points_.value_or(kDefaultPoints);
  if (!(from < to)) throw UsageError("--to: must be above --from");
  if (!analysis::distinct_frequencies(from, to, points)) {
    // The default --to of F * 1.1 lies a rounding above --from 3.85 at F 3.5.
    throw UsageError("--to: " + short_decimal(to) + " lies too close to --from " +
                     short_decimal(from) + " for " + std::to_string(points) +
                     " distinct frequencies");
  }
  return {from, to, points};
}

}  // namespace pilnet::cli
