#include "cli/options/load_file.hpp"

#include "cli/options/touchstone_input.hpp"
#include "cli/output/figure.hpp"
#include "cli/parse/echoed_word.hpp"

namespace pilnet::cli {

LoadFile::LoadFile(CommandLine& command, const std::string& use,
                   const std::vector<std::string>& excluded) {
  Argument& option =
      command.option("load-file", "FILE",
                     "a load measured by a network analyser, FILE.s1p, .s2p (its S11) or .ts, in "
                     "place of R3: " +
                         use,
                     [this](const std::string& text) { path_ = text; });
  option.check(touchstone_input_problem);
  for (const std::string& other : excluded) option.excludes(other);
}

std::optional<analysis::MeasuredLoad> LoadFile::load() const {
  if (path_.empty()) return std::nullopt;
  return measured_load_input(path_);
}

UsageError outside_load(const std::string& path, const analysis::OutsideSpan& outside,
                        const std::string& what, const std::string& advice) {
  // Nine figures tell a frequency just beyond the span from its end.
  const auto mhz = [](double f) { return figure_text(f, 'g', 9); };
  return UsageError("--load-file: " + echoed(path) + " covers " + mhz(outside.span_mhz.min) +
                    " to " + mhz(outside.span_mhz.max) + " MHz, not " + what + " " +
                    mhz(outside.f_mhz) + " MHz; a load is not extrapolated" +
                    (advice.empty() ? "" : ": " + advice));
}

}  // namespace pilnet::cli
