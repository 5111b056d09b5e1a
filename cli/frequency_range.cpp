#include "cli/frequency_range.hpp"

#include <CLI/App.hpp>

#include "cli/number_argument.hpp"
#include "cli/option_checks.hpp"
#include "model/real.hpp"

namespace pilnet::cli {
namespace {

constexpr double kDefaultSpan = 1.1;  // either side of F, as a factor
constexpr int kMinPoints = 2, kMaxPoints = 100000;

}  // namespace

FrequencyRange::FrequencyRange(CLI::App& command) {
  add_number(command, "--from", from_, "lowest frequency, MHz (default F/1.1)");
  add_number(command, "--to", to_, "highest frequency, MHz (default F*1.1)");
  command.add_option("--points", points_, "number of frequencies, 2 to 100000 (default 101)")
      ->check(whole_number_from_to(kMinPoints, kMaxPoints))
      ->each([this](const std::string&) { points_given_ = true; });
}

bool FrequencyRange::given() const {
  return !from_.empty() || !to_.empty() || points_given_;
}

FrequencySteps FrequencyRange::resolve(double f_mhz) const {
  auto value = [](const std::string& text) { return static_cast<double>(number_value(text)); };
  const double from = from_.empty() ? f_mhz / kDefaultSpan : value(from_);
  const double to = to_.empty() ? f_mhz * kDefaultSpan : value(to_);
  // Also a frequency too small for the 6-byte form, which would hold it as 0.
  if (!(Real(from) > 0)) throw CLI::ValidationError("--from", "must be above 0 MHz");
  if (!(from < to)) throw CLI::ValidationError("--to", "must be above --from");
  return {from, to, points_};
}

}  // namespace pilnet::cli
