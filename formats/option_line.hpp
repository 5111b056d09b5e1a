// The option line of a Touchstone file, "# [unit] [parameter] [format]
// [R n...]": its words in any order and letter case, each at most once, the
// defaults GHz, S, MA and R 50 for those not given.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/touchstone_reader.hpp"

namespace pilnet::formats {

struct Options {
  FrequencyUnit unit = FrequencyUnit::GHz;
  Parameter parameter = Parameter::S;
  DataFormat format = DataFormat::MA;
  // One resistance for every port, or (as versions 1.1 and 2.1 allow) one per
  // port, which only the ports can check.
  std::vector<double> reference_ohm{50};

  bool operator==(const Options&) const = default;
};

struct OptionFault {
  TouchstoneProblem problem;
  std::string word;
};

// The words after the "#".
std::variant<Options, OptionFault> option_line(std::string_view words);

double hz_per(FrequencyUnit unit);

}  // namespace pilnet::formats
