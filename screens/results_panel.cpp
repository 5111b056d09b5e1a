#include "screens/results_panel.hpp"

#include "screens/explanation_line.hpp"
#include "screens/regions.hpp"
#include "screens/results_fields.hpp"
#include "screens/value_field.hpp"

namespace pilnet {
namespace {

constexpr int kExplanationRow = 16;  // screen row 22

void write_explanation(Session& ses) {
  write_explanation_line(ses, kExplanationRow, fault_explanation(find_chain_fault(ses.s)));
}

}  // namespace

std::string_view fault_explanation(ChainFault fault) {
  switch (fault) {
    case ChainFault::None:
      return "";
    case ChainFault::ResultBeyondRange:
      return " A result is too large to hold: use less extreme volts, power or load values.";
    case ChainFault::L1LossExceedsPower:
      return " Loss in L1 exceeds the output power: raise the coil Q or lower the Pi phase.";
    case ChainFault::Resonance:
      return " The network is at an exact resonance: its impedance cannot be computed.";
  }
  return " Some results cannot be computed for this design.";
}

void DISPLAYTHEORETICALVALUES(Session& ses) {
  W7(ses);
  write_explanation(ses);
  ses.con.TEXTCOLOR(14);
  for (const PanelField& f : kResultsFields) write_field(ses, f);
}

}  // namespace pilnet
