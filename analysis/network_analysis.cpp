#include "analysis/network_analysis.hpp"

#include <cmath>

#include "analysis/design_point.hpp"
#include "analysis/impedance.hpp"
#include "analysis/loaded_q.hpp"

namespace pilnet::analysis {
namespace {

bool finite(const Stresses& st) {
  for (const double x :
       {st.anode_v_peak, st.input_power_w, st.c1.v_peak, st.c1.i_rms, st.c1.kvar, st.l1.v_peak,
        st.l1.i_rms, st.l1.kvar, st.l1.loss_w, st.c2.v_peak, st.c2.i_rms, st.c2.kvar, st.l2.v_peak,
        st.l2.i_rms, st.l2.kvar, st.l2.loss_w, st.load_v_peak, st.load_i_rms}) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

bool components_defined(const DesignState& s) {
  for (const Real r : {s.R1, s.C1, s.L1, s.C2, s.L2}) {
    if (!r.defined()) return false;
  }
  return true;
}

// The network at F with the power in the load, and whether it is solved.
struct AtF {
  Stresses power;
  Solution sol;
  double q_loaded;
  bool solved;
};

AtF at_f(const DesignState& s, const Network& n) {
  const double f = value_of(s.F);
  AtF a{stresses(n, f, value_of(s.P)), solve(n, f), 0, false};
  a.q_loaded = loaded_q(n, f, value_of(s.R1));
  a.solved = finite(a.power) && std::isfinite(a.sol.zin.real()) &&
             std::isfinite(a.sol.zin.imag()) && std::isfinite(a.q_loaded);
  return a;
}

// The figures at F of a network solved there.
NetworkAnalysis analysed(const DesignState& s, const AtF& at) {
  const double p = value_of(s.P);
  NetworkAnalysis a;
  a.power = at.power;
  a.zin = at.sol.zin;
  a.efficiency = p / a.power.input_power_w;
  a.q_loaded = at.q_loaded;
  a.q_stored_energy = (a.power.l1.kvar + a.power.l2.kvar) * 1000 / a.power.input_power_w;
  a.swr = swr(a.zin, value_of(s.R1));
  return a;
}

}  // namespace

bool has_network(const DesignState& s) {
  return components_defined(s) && at_f(s, network_of(s)).solved;
}

std::optional<NetworkAnalysis> analyse_network(const DesignState& s) {
  return analyse_network(s, network_of(s));
}

std::optional<NetworkAnalysis> analyse_network(const DesignState& s, const Network& n) {
  if (!components_defined(s)) return std::nullopt;
  const AtF at = at_f(s, n);
  if (!at.solved) return std::nullopt;
  const double f = value_of(s.F);
  NetworkAnalysis a = analysed(s, at);
  a.harmonics = harmonic_attenuation(n, f);
  a.bandwidth_2to1 = bandwidth_2to1(n, f, value_of(s.R1));
  return a;
}

std::optional<NetworkAnalysis> analyse_network(const DesignState& s, const Network& n,
                                               const MeasuredLoad& load) {
  if (!components_defined(s)) return std::nullopt;
  const double f = value_of(s.F);
  const std::optional<Complex> at_load = load.covered(f);
  if (!at_load) return std::nullopt;
  Network loaded = n;
  loaded.load = *at_load;
  const AtF at = at_f(s, loaded);
  if (!at.solved) return std::nullopt;
  NetworkAnalysis a = analysed(s, at);
  const std::vector<HarmonicLoad> harmonics = load.harmonics(f);
  a.harmonics = harmonic_attenuation(loaded, f, harmonics);
  for (const HarmonicLoad& h : harmonics) {
    if (!h.z) a.harmonics_left_out.push_back(h.n);
  }
  a.bandwidth_2to1 = bandwidth_2to1(loaded, f, value_of(s.R1),
                                    [&](double at_mhz) { return load.covered(at_mhz); });
  return a;
}

}  // namespace pilnet::analysis
