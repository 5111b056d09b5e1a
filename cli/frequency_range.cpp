#include "cli/frequency_range.hpp"

#include <CLI/App.hpp>
#include <charconv>

#include "cli/number_argument.hpp"

namespace pilnet::cli {
namespace {

constexpr double kDefaultSpan = 1.1;  // either side of F, as a factor
constexpr int kMinPoints = 2, kMaxPoints = 100000;

}  // namespace

FrequencyRange::FrequencyRange(CLI::App& command) {
  add_number(command, "--from", from_, "lowest frequency, MHz (default F/1.1)");
  add_number(command, "--to", to_, "highest frequency, MHz (default F*1.1)");
  command.add_option("--points", points_, "number of frequencies, 2 to 100000 (default 101)")
      ->check(CLI::Validator(
          [](const std::string& text) -> std::string {
            int n = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec != std::errc{} || end != text.data() + text.size() || n < kMinPoints ||
                n > kMaxPoints) {
              return "'" + text + "' is not a whole number from 2 to 100000";
            }
            return {};
          },
          "2..100000"))
      ->each([this](const std::string&) { points_given_ = true; });
}

bool FrequencyRange::given() const {
  return !from_.empty() || !to_.empty() || points_given_;
}

FrequencySteps FrequencyRange::resolve(double f_mhz) const {
  const double from =
      from_.empty() ? f_mhz / kDefaultSpan : static_cast<double>(number_value(from_));
  const double to = to_.empty() ? f_mhz * kDefaultSpan : static_cast<double>(number_value(to_));
  if (!(from > 0)) throw CLI::ValidationError("--from", "must be above 0 MHz");
  if (!(from < to)) throw CLI::ValidationError("--to", "must be above --from");
  return {from, to, points_};
}

}  // namespace pilnet::cli
