// The netlist's text as ngspice reads it: elements between their nodes, each
// coil's loss an expression in the analysed frequency, 12 significant digits.
#include "formats/spice_netlist.hpp"

#include <gtest/gtest.h>

namespace pilnet::formats {
namespace {

TEST(SpiceNetlist, ElementsNodesAndAnalysis) {
  const SpiceDeck deck{
      .f_mhz = 3.5,
      .p_w = 400,
      .v_peak = 2000,
      .r3_ohm = 50,
      .theta_deg = 135,
      .beta_deg = 60,
      .qi = 200,
      .c1_f = 1.0 / 3 * 1e-10,
      .l1_h = 32.15e-6,
      .c2_f = 685.5e-12,
      .l2_h = 3.94e-6,
      .load_ohm = 50,
      .l1_loss_ohm_per_hz = 1.0100000000004e-9,
      .l2_loss_ohm_per_hz = 1.2e-10,
      .anode_v_peak = 2024.123456789012,
      .points = 21,
      .from_hz = 3e6,
      .to_hz = 4e6,
  };
  EXPECT_EQ(spice_netlist(deck),
            "* pilnet Pi-L network: F 3.5 MHz, P 400 W, V 2000 V peak, R3 50 ohms, THETA 135 "
            "deg, BETA 60 deg, QI 200\n"
            "* The source drives the anode so that P watts reach the load; coil loss\n"
            "* resistances are X/QI at each frequency of the AC analysis.\n"
            "VA a 0 DC 0 AC 2024.12345679\n"
            "C1 a 0 3.33333333333e-11\n"
            "L1 a l1 3.215e-05\n"
            "RL1 l1 j R={max(1.01e-09*hertz,1e-12)}\n"
            "C2 j 0 6.855e-10\n"
            "L2 j l2 3.94e-06\n"
            "RL2 l2 out R={max(1.2e-10*hertz,1e-12)}\n"
            "RLOAD out 0 50\n"
            ".ac lin 21 3000000 4000000\n"
            ".width out=132\n"
            ".print ac vm(a) vm(j) vm(out) mag(i(VA))\n"
            ".end\n");
}

}  // namespace
}  // namespace pilnet::formats
