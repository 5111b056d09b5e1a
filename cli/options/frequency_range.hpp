// --from, --to and --points: the frequencies a command analyses.
#pragma once

#include <optional>

#include "cli/options/frequency_window.hpp"
#include "cli/parse/command_line.hpp"

namespace pilnet::cli {

// The number of frequencies --points may ask for.
inline constexpr int kMinPoints = 2, kMaxPoints = 100000;

struct FrequencySteps {
  double from_mhz, to_mhz;
  int points;
};

class FrequencyRange {
 public:
  // Adds the options to the command; the object must outlive the parse and
  // stay where it is.
  explicit FrequencyRange(CommandLine& command);
  FrequencyRange(const FrequencyRange&) = delete;
  FrequencyRange& operator=(const FrequencyRange&) = delete;

  // Whether any of the three options was given.
  bool given() const;

  // The range with the defaults filled in around the design frequency: F / 1.1
  // to F * 1.1, 101 points. A UsageError unless from < to and the points are
  // distinct frequencies.
  FrequencySteps resolve(double f_mhz) const;

 private:
  FrequencyWindow window_;
  std::optional<int> points_;
};

}  // namespace pilnet::cli
