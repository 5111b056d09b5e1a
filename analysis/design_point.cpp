#include "analysis/design_point.hpp"

#include <array>

#include "model/chain.hpp"
#include "model/limits.hpp"
#include "model/tuning_steps.hpp"
#include "model/working_set.hpp"

namespace pilnet::analysis {
namespace {

struct Input {
  const char* name;
  long double DesignInputs::*given;
  const Limit& limit;
  TestOrder order;  // as the entry prompt for the value tests it
};

const std::array<Input, 7> kInputs{{
    {"F", &DesignInputs::F, kLimitF, TestOrder::LowerFirst},
    {"P", &DesignInputs::P, kLimitP, TestOrder::LowerFirst},
    {"V", &DesignInputs::V, kLimitV, TestOrder::LowerFirst},
    {"R3", &DesignInputs::R3, kLimitR3, TestOrder::LowerFirst},
    {"THETA", &DesignInputs::THETA, kLimitTHETA, TestOrder::UpperFirst},
    {"BETA", &DesignInputs::BETA, kLimitBETA, TestOrder::UpperFirst},
    {"QI", &DesignInputs::QI, kLimitQI, TestOrder::LowerFirst},
}};

Network built(Real c1, Real l1, Real c2, Real l2, Real load, Real qi) {
  Network n;
  n.c1_pf = value_of(c1);
  n.l1_uh = value_of(l1);
  n.c2_pf = value_of(c2);
  n.l2_uh = value_of(l2);
  n.load = value_of(load);
  n.qi = value_of(qi);
  return n;
}

}  // namespace

DesignState design_from(const DesignInputs& in, std::vector<LimitChange>* changes) {
  DesignState s;
  for (const Input& input : kInputs) {
    Real& value = s.*input.limit.value;
    value = in.*input.given;
    const long double stored = value;
    apply_limit(s, input.limit, input.order);
    // A bound replaces the value only when the value lies strictly beyond it,
    // so a changed value tells which bound was applied.
    if (changes != nullptr && static_cast<long double>(value) != stored) {
      const bool raised = input.limit.lower && stored < *input.limit.lower;
      changes->push_back(
          {input.name, in.*input.given, raised ? *input.limit.lower : *input.limit.upper, raised});
    }
  }
  run_calculation_chain(s);
  return s;
}

Network network_of(const DesignState& s) {
  return built(s.C1, s.L1, s.C2, s.L2, s.R3, s.QI);
}

Network tuneup_network_of(const DesignState& s) {
  DesignState w = s;
  RESTOREVALUES(w);
  apply_tuning_floors(w);
  return built(w.CC1, w.LL1, w.CC2, w.LL2, w.RR, w.QI);
}

}  // namespace pilnet::analysis
