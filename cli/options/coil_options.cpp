#include "cli/options/coil_options.hpp"

#include "cli/output/coil_words.hpp"
#include "cli/output/report_text.hpp"
#include "cli/parse/number_argument.hpp"

namespace pilnet::cli {

namespace {

// A word of one winding, or where the command takes them of two joined by
// "+": what is wrong with it, or nothing.
std::string coil_word_problem(const std::string& text, CoilSections sections) {
  const SectionWords words = section_words(text);
  if (!words.cold) return winding_word_problem(words.hot);
  if (sections == CoilSections::One) {
    return "a coil in two sections (A+B) is wound by parts alone: give one D:WIRE[:SPACING]";
  }
  if (std::string p = winding_word_problem(words.hot); !p.empty()) return "the first section: " + p;
  if (std::string p = winding_word_problem(*words.cold); !p.empty()) {
    return "the second section: " + p;
  }
  return {};
}

}  // namespace

CoilOptions::CoilOptions(CommandLine& command, const std::string& l1_use, CoilSections sections) {
  const bool two = sections == CoilSections::OneOrTwo;
  const std::string form = two ? "D:WIRE[:SPACING][+D:WIRE[:SPACING]]" : "D:WIRE[:SPACING]";
  const auto take = [](const std::string& text, std::optional<WindingChoice>& hot,
                       std::optional<WindingChoice>& cold) {
    const SectionWords words = section_words(text);
    hot = winding_word(words.hot);
    if (words.cold) cold = winding_word(*words.cold);
  };
  const auto check = [sections](const std::string& text) {
    return coil_word_problem(text, sections);
  };
  command
      .option("l1-coil", form,
              "wind L1 on a form of mean diameter D mm, the wire as 2.6mm or 14awg, turns "
              "SPACING wire diameters apart (default " +
                  short_decimal(kDefaultSpacing) + "), " + l1_use +
                  (two ? "; two joined by + wind it in two sections in series, the first at C1's "
                         "end for the high bands, the two at right angles"
                       : ""),
              [this, take](const std::string& text) { take(text, choices_.l1, choices_.l1_cold); })
      .check(check);
  command
      .option("l2-coil", form,
              two ? "wind L2 likewise, the first section at C2's end: 60:14awg"
                  : "wind L2 likewise: 60:14awg",
              [this, take](const std::string& text) { take(text, choices_.l2, choices_.l2_cold); })
      .check(check);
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
