#include "model/harmonic_rejection.hpp"

#include <cmath>

#include "model/constants.hpp"
#include "model/junction.hpp"

namespace pilnet {
namespace {

// One harmonic, at the angular frequency per MHz of FF given; H receives the
// voltage ratio first and then its inverse in decibels.
HarmonicSteps reject(DesignState& s, long double omega_per_mhz, Real& H) {
  HarmonicSteps t;
  t.WW = s.FF * omega_per_mhz;
  t.X2 = t.WW * s.LL1;
  t.X3 = (-1000000 / t.WW) / s.CC2;
  t.X4 = t.WW * s.LL2;
  t.D = sqrtl((t.X4 * t.X4) + (s.RR * s.RR));
  t.junction = junction_impedance(s, t.X3, t.X4);
  t.C = sqrtl((s.RS * s.RS) + (s.XS * s.XS));
  t.B = sqrtl((s.RS * s.RS) + ((s.XS + t.X2) * (s.XS + t.X2)));
  H = (t.C / t.B) * (s.RR / t.D);
  t.ratio = H;
  H = logl(1 / H) * kDecibelsPerNeper;
  t.H = H;
  return t;
}

}  // namespace

HarmonicRejectionSteps harmonic_rejection_steps(DesignState& s) {
  HarmonicRejectionSteps t;
  t.second = reject(s, k4Pi, s.H2);
  t.third = reject(s, k6Pi, s.H3);
  return t;
}

void CALCULATEHARMONICREJECTION(DesignState& s) {
  harmonic_rejection_steps(s);
}

}  // namespace pilnet
