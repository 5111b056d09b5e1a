#include "cli/options/coil_options.hpp"

#include "cli/output/coil_words.hpp"
#include "cli/output/report_text.hpp"
#include "cli/parse/number_argument.hpp"

namespace pilnet::cli {

CoilOptions::CoilOptions(CommandLine& command, const std::string& l1_use) {
  command
      .option("l1-coil", "D:WIRE[:SPACING]",
              "wind L1 on a form of mean diameter D mm, the wire as 2.6mm or 14awg, turns "
              "SPACING wire diameters apart (default " +
                  short_decimal(kDefaultSpacing) + "), " + l1_use,
              [this](const std::string& text) { choices_.l1 = winding_word(text); })
      .check(winding_word_problem);
  command
      .option("l2-coil", "D:WIRE[:SPACING]", "wind L2 likewise: 60:14awg",
              [this](const std::string& text) { choices_.l2 = winding_word(text); })
      .check(winding_word_problem);
}

analysis::WindingsAsked windings_asked(const CoilChoices& c) {
  analysis::WindingsAsked w;
  if (c.l1) w.l1 = c.l1->winding;
  if (c.l2) w.l2 = c.l2->winding;
  return w;
}

UsageError unwindable_coil(analysis::DesignCoil which, coil::Fault fault, double l_uh,
                           const coil::Winding& w) {
  const bool l1 = which == analysis::DesignCoil::L1;
  return UsageError(std::string(l1 ? "--l1-coil: " : "--l2-coil: ") + coil_fault_words(fault) +
                    " (" + (l1 ? "L1 " : "L2 ") + fig(l_uh) + " uH; " + winding_dimensions(w) +
                    ")");
}

analysis::DesignWindings wound_or_usage_error(const DesignState& s, const CoilChoices& c,
                                              const analysis::MeasuredLoad* load) {
  const analysis::WindingsOrFault w = analysis::design_windings(s, windings_asked(c), load);
  if (w.fault)
    throw unwindable_coil(w.fault->which, w.fault->fault, w.fault->l_uh, w.fault->winding);
  return *w.windings;
}

}  // namespace pilnet::cli
