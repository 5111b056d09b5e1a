#include "model/tuning_steps.hpp"

#include <array>
#include <initializer_list>

#include "model/limits.hpp"
#include "model/step.hpp"
#include "model/working_set.hpp"

namespace pilnet {
namespace {

// new value = value x factor + offset going up, value / factor + offset going
// down. The factors are extended constants and the steps down divide by them,
// so a step down and a step up return to the value up to two roundings. L2
// also moves by a fixed 0.002 uH, so that it can leave and reach its floor.
struct TuningStep {
  char key;
  Real DesignState::*value;
  bool up;
  long double factor;
  long double offset;
};

constexpr std::array kSteps = {
    TuningStep{'1', &DesignState::FF, false, 1.005L, 0},
    TuningStep{'2', &DesignState::FF, true, 1.005L, 0},
    TuningStep{'3', &DesignState::FF, false, 1.0001L, 0},
    TuningStep{'4', &DesignState::FF, true, 1.0001L, 0},
    TuningStep{'5', &DesignState::CC1, false, 1.001L, 0},
    TuningStep{'6', &DesignState::CC1, true, 1.001L, 0},
    TuningStep{'7', &DesignState::CC2, false, 1.001L, 0},
    TuningStep{'8', &DesignState::CC2, true, 1.001L, 0},
    TuningStep{'9', &DesignState::LL1, false, 1.001L, 0},
    TuningStep{'0', &DesignState::LL1, true, 1.001L, 0},
    TuningStep{'O', &DesignState::LL2, false, 1.001L, -0.002L},
    TuningStep{'P', &DesignState::LL2, true, 1.001L, 0.002L},
    TuningStep{'Z', &DesignState::RR, false, 1.005L, 0},
    TuningStep{'X', &DesignState::RR, true, 1.005L, 0},
};

}  // namespace

void apply_tuning_floors(DesignState& s) {
  apply_lower(s, kLimitFF);
  apply_lower(s, kLimitLL2);
}

bool is_design_working_set(const DesignState& s) {
  DesignState design = s;
  RESTOREVALUES(design);
  apply_tuning_floors(design);
  for (Real DesignState::*member : {&DesignState::FF, &DesignState::CC1, &DesignState::LL1,
                                    &DesignState::CC2, &DesignState::LL2, &DesignState::RR}) {
    const Real a = s.*member;
    const Real b = design.*member;
    const bool same = a.defined() ? b.defined() && a == b : !b.defined();
    if (!same) return false;
  }
  return true;
}

void apply_tuning_key(DesignState& s, char key) {
  if (key == 'R') RESTOREVALUES(s);
  for (const TuningStep& t : kSteps) {
    if (t.key != key) continue;
    Real& value = s.*t.value;
    const long double moved = t.up ? value * t.factor : value / t.factor;
    step(value, moved + t.offset);
  }
}

}  // namespace pilnet
