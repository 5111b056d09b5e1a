#include "screens/tuning_results.hpp"

#include "model/tuning_steps.hpp"
#include "screens/explanation_line.hpp"
#include "screens/value_field.hpp"

namespace pilnet {
namespace {

constexpr int kExplanationRow = 21;

void write_explanation(Session& ses) {
  write_explanation_line(ses, kExplanationRow, tuning_fault_explanation(ses.s));
}

}  // namespace

std::string_view tuning_fault_explanation(const DesignState& s) {
  const ChainFault fault = find_input_impedance_fault(s);
  if (fault == ChainFault::None) return "";
  const bool tuned = !is_design_working_set(s);
  if (fault == ChainFault::Resonance) {
    return tuned ? " The tuned network is at an exact resonance: step a value, or R to restore."
                 : " The network is at an exact resonance: its impedance cannot be computed.";
  }
  // Too large to hold, or a capacitance stepped down to zero (which no step
  // up can leave).
  return tuned ? " A tuned value is too extreme or zero to compute: R restores the design's."
               : " The design's values are too extreme to compute: M, then less extreme inputs.";
}

void DISPLAYTUNINGRESULTS(Session& ses) {
  const DesignState& s = ses.s;
  ses.con.WINDOW(1, 1, 80, 22);
  ses.con.TEXTBACKGROUND(1);
  write_explanation(ses);

  ses.con.TEXTCOLOR(14);
  write_value(ses, Field::TunedFF, 37, 4, s.FF, 8, 3);
  write_value(ses, Field::TunedCC1, 37, 6, s.CC1, 8, 1);
  write_value(ses, Field::TunedLL1, 37, 7, s.LL1, 8, 2);
  write_value(ses, Field::TunedCC2, 37, 8, s.CC2, 8, 1);
  write_value(ses, Field::TunedLL2, 37, 9, s.LL2, 8, 2);
  write_value(ses, Field::TunedRR, 37, 11, s.RR, 8, 1);
  write_value(ses, Field::TunedR1, 37, 13, s.R1, 8, 1);
  write_value(ses, Field::TunedINPUTZ, 37, 15, s.INPUTZ, 8, 1);
  write_value(ses, Field::TunedINPUTA, 37, 16, s.INPUTA, 8, 1);
  write_value(ses, Field::TunedINPUTR, 37, 18, s.INPUTR, 8, 1);
  write_value(ses, Field::TunedINPUTX, 37, 19, s.INPUTX, 8, 1);

  ses.con.TEXTCOLOR(7);
  write_value(ses, Field::OriginalF, 63, 4, s.F, 8, 3);
  write_value(ses, Field::OriginalC1, 63, 6, s.C1, 8, 1);
  write_value(ses, Field::OriginalL1, 63, 7, s.L1, 8, 2);
  write_value(ses, Field::OriginalC2, 63, 8, s.C2, 8, 1);
  write_value(ses, Field::OriginalL2, 63, 9, s.L2, 8, 2);
  write_value(ses, Field::OriginalR3, 63, 11, s.R3, 8, 1);
}

}  // namespace pilnet
