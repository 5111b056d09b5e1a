#include "analysis/design_point.hpp"

#include <array>

#include "model/chain.hpp"
#include "model/limits.hpp"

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
  Network n;
  n.c1_pf = value_of(s.C1);
  n.l1_uh = value_of(s.L1);
  n.c2_pf = value_of(s.C2);
  n.l2_uh = value_of(s.L2);
  n.load = value_of(s.R3);
  n.qi = value_of(s.QI);
  return n;
}

}  // namespace pilnet::analysis
