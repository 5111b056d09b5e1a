// The design inputs every command but coil takes, positional in the order of
// the entry prompts: F P V R3 THETA BETA QI, or the last six for a command
// that sets the frequency itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cli/parse/command_line.hpp"
#include "model/design_inputs.hpp"
#include "model/operating_point.hpp"

namespace pilnet::cli {

class DesignArguments {
 public:
  enum class Frequency { Given, SetByCommand };

  // Adds the positionals to the command. The object must outlive the parse
  // and stay where it is: the command writes into it.
  explicit DesignArguments(CommandLine& command, Frequency frequency = Frequency::Given);
  DesignArguments(const DesignArguments&) = delete;
  DesignArguments& operator=(const DesignArguments&) = delete;

  // The inputs as typed; f_mhz stands for F when the command sets it.
  DesignInputs inputs(long double f_mhz = 0) const;

  // The design of those inputs, made once, as the screens make it.
  OperatingPoint operating_point(long double f_mhz = 0) const;

  // A line for each input the limits changed, with the value as it was
  // typed: "F 0.05 raised to the lower limit 0.1".
  std::vector<std::string> limit_notes(const std::vector<LimitChange>& limits) const;

 private:
  std::array<std::string, 7> text_;  // as typed, in prompt order; F empty when set by the command
};

}  // namespace pilnet::cli
