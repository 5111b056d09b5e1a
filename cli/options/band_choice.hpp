// The options of the commands that sheet the amateur bands: the device's
// output capacitance beside C1 (--cout) and the bands chosen (--only).
#pragma once

#include <string>
#include <vector>

#include "analysis/amateur_bands.hpp"
#include "cli/parse/command_line.hpp"

namespace pilnet::cli {

class BandChoice {
 public:
  // Adds --cout and --only to the command. The object must outlive the parse
  // and stay where it is: the command writes into it.
  explicit BandChoice(CommandLine& command);
  BandChoice(const BandChoice&) = delete;
  BandChoice& operator=(const BandChoice&) = delete;

  // --cout in pF, 0 unless given.
  double cout_pf() const { return cout_pf_; }

  // The bands named by --only, or all of them: lowest first, each once.
  std::vector<analysis::Band> chosen() const;

 private:
  double cout_pf_ = 0;
  std::string only_;
};

}  // namespace pilnet::cli
