// --load-file FILE: a load measured on a network analyser (an antenna at the
// end of its feed line) in place of R3, its impedance at each frequency the
// command analyses, interpolated in R and X between the file's points and
// never beyond them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/measured_load.hpp"
#include "cli/parse/command_line.hpp"

namespace pilnet::cli {

class LoadFile {
 public:
  // Adds --load-file, its help ending with what the command does with the
  // load, given with none of the options excluded (named without dashes).
  // The object must outlive the parse and stay where it is.
  LoadFile(CommandLine& command, const std::string& use,
           const std::vector<std::string>& excluded = {});
  LoadFile(const LoadFile&) = delete;
  LoadFile& operator=(const LoadFile&) = delete;

  bool given() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

  // The load, where the option is given; thrown as the file's faults are
  // (touchstone_input.hpp).
  std::optional<analysis::MeasuredLoad> load() const;

 private:
  std::string path_;
};

// "--load-file: 'ant.s1p' covers 3.5 to 4 MHz, not F 7.1 MHz; a load is not
// extrapolated": what names the frequency the command needs ("F", "the
// swept"), and advice, where given, follows after a colon.
UsageError outside_load(const std::string& path, const analysis::OutsideSpan& outside,
                        const std::string& what, const std::string& advice = {});

}  // namespace pilnet::cli
