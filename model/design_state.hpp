// The design state: every value through which the program's procedures
// communicate, in its declared order. One object exists per run and is passed
// to whatever reads or writes it.
#pragma once

#include "model/real.hpp"

namespace pilnet {

struct DesignState {
  Real F;           // design frequency, MHz
  Real OMEGA;       // angular frequency 2*pi*F, 10^6 rad/s
  Real P;           // RF output power fed into the network, W
  Real V;           // peak RF voltage at the anode, V
  Real R1;          // ideal anode load resistance, ohms
  Real R2;          // resistance at the junction of the Pi and L sections, ohms
  Real R3;          // external load resistance, ohms
  Real QI;          // intrinsic Q of the coils
  Real Q;           // operating Q of the network, from the working set
  Real C1;          // tune capacitor, pF
  Real C2;          // load capacitor C3 + C4, pF
  Real C3;          // L-section share of the load capacitor, pF
  Real C4;          // Pi-section share of the load capacitor, pF
  Real L1;          // Pi-section inductance, uH
  Real L2;          // L-section inductance, uH
  Real XL1;         // reactance of L1, ohms
  Real XL2;         // reactance of L2, ohms
  Real RS;          // series resistance left by the last parallel-to-series conversion
  Real XS;          // series reactance left by the last parallel-to-series conversion
  Real RP;          // parallel resistance left by the last series-to-parallel conversion
  Real XP;          // parallel reactance left by the last series-to-parallel conversion
  Real ZIN;         // magnitude of the L1 branch impedance seen from the anode, ohms
  Real EFF;         // power transfer efficiency, output over input
  Real H2;          // 2nd harmonic rejection, dB
  Real H3;          // 3rd harmonic rejection, dB
  Real XC1;         // reactance of C1, positive magnitude, ohms
  Real XC2;         // reactance of C2, positive magnitude, ohms
  Real XC3;         // reactance of C3, positive magnitude, ohms
  Real XC4;         // reactance of C4, positive magnitude, ohms
  Real THETA;       // phase shift of the Pi section, degrees
  Real BETA;        // phase shift of the L section, degrees
  Real RC1;         // loss resistance of L1, ohms
  Real RC2;         // loss resistance of L2, ohms
  Real P1;          // power lost in L1, W
  Real P2;          // power lost in L2, W
  Real VP;          // peak voltage on C2, V
  Real FF;          // working frequency, MHz
  Real RR;          // working external load, ohms
  Real CC1;         // working tune capacitor, pF
  Real CC2;         // working load capacitor, pF
  Real LL1;         // working L1, uH
  Real LL2;         // working L2, uH
  Real INPUTR;      // series resistance of the working network's input impedance, ohms
  Real INPUTX;      // series reactance of that impedance, ohms (negative: capacitive)
  Real INPUTZ;      // magnitude of that impedance, ohms
  Real INPUTA;      // angle of that impedance, degrees
  char CHOICE = 0;  // last menu key read, upper-cased
};

}  // namespace pilnet
