#include "screens/results_panel.hpp"


#include "screens/explanation_line.hpp"
#include "screens/regions.hpp"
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
  const DesignState& s = ses.s;
  W7(ses);
  write_explanation(ses);
  ses.con.TEXTCOLOR(14);
  write_value(ses, Field::P1, 63, 3, s.P1, 6, 1);
  write_value(ses, Field::VP, 63, 4, s.VP, 6, 0);
  write_value(ses, Field::P2, 63, 5, s.P2, 6, 1);
  write_value(ses, Field::C1, 30, 2, s.C1, 8, 1);
  write_value(ses, Field::L1, 30, 3, s.L1, 8, 2);
  write_value(ses, Field::C2, 30, 4, s.C2, 8, 1);
  write_value(ses, Field::L2, 30, 5, s.L2, 8, 2);
  write_value(ses, Field::R1, 44, 7, s.R1, 8, 1);
  write_value(ses, Field::INPUTZ, 44, 8, s.INPUTZ, 8, 1);
  write_value(ses, Field::INPUTA, 44, 9, s.INPUTA, 8, 1);
  // Worked out in extended precision from the stored values, and not stored.
  write_value(ses, Field::EFF, 44, 10, s.EFF * 100, 8, 1);
  write_value(ses, Field::LOSS, 44, 11, s.P1 + s.P2, 8, 1);
  write_value(ses, Field::PHASE, 44, 12, s.BETA + s.THETA, 8, 1);
  write_value(ses, Field::Q, 44, 13, s.Q, 8, 1);
  write_value(ses, Field::H2, 44, 14, s.H2, 8, 0);
  write_value(ses, Field::H3, 44, 15, s.H3, 8, 0);
}

}  // namespace pilnet
