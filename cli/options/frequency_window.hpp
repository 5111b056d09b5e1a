// --from and --to: the lowest and highest frequency a command takes, each
// optional, within the span a lumped network is sensibly analysed over.
#pragma once

#include <optional>
#include <string>

#include "cli/parse/command_line.hpp"

namespace pilnet::cli {

// The frequencies a lumped network of coils and capacitors is sensibly
// analysed at, MHz; compared as the numbers are read, in extended precision.
inline constexpr long double kLowestMhz = 0.001L, kHighestMhz = 1000;

class FrequencyWindow {
 public:
  // Adds the two options; what names the frequencies in the help ("lowest
  // frequency fitted"), and each default is said in words ("F/1.1"). The
  // object must outlive the parse and stay where it is.
  FrequencyWindow(CommandLine& command, const std::string& from_default,
                  const std::string& to_default, const std::string& what = "frequency");
  FrequencyWindow(const FrequencyWindow&) = delete;
  FrequencyWindow& operator=(const FrequencyWindow&) = delete;

  std::optional<double> from() const { return from_; }
  std::optional<double> to() const { return to_; }

  // A UsageError unless from is below to, where both are given.
  void check_order() const;

 private:
  std::optional<double> from_, to_;
};

}  // namespace pilnet::cli
