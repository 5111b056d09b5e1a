#include "cli/spice/spice_netlist.hpp"

#include <fmt/format.h>

#include <numbers>

#include "analysis/design_point.hpp"
#include "analysis/stress.hpp"

namespace pilnet::cli {
namespace {

std::string number(double x) {
  return fmt::format("{:.12g}", x);
}

std::string element(const char* name, const char* from, const char* to, double value) {
  return std::string(name) + ' ' + from + ' ' + to + ' ' + number(value) + '\n';
}

// A coil's loss resistance X/QI = 2 pi f L / QI, as ngspice takes a resistance
// that depends on the frequency of an AC analysis: an expression in hertz. At
// the operating point, hertz is 0, and a coil of no resistance would short
// its nodes: a picoohm keeps that solvable and is far below any loss analysed.
std::string loss(const char* name, const char* from, const char* to, double l_uh, double qi) {
  const double ohms_per_hertz = 2 * std::numbers::pi * l_uh * 1e-6 / qi;
  return fmt::format("{} {} {} R={{max({}*hertz,1e-12)}}\n", name, from, to,
                     number(ohms_per_hertz));
}

}  // namespace

SpiceDeck spice_deck(const OperatingPoint& at, const std::optional<FrequencySteps>& steps) {
  const analysis::Network n = analysis::network_of(at.design);
  const double anode_v_peak =
      analysis::stresses(n, analysis::value_of(at.design.F), analysis::value_of(at.design.P))
          .anode_v_peak;
  return {at, n, anode_v_peak, steps};
}

std::string spice_netlist(const SpiceDeck& deck) {
  using analysis::value_of;
  const DesignState& s = deck.at.design;
  const analysis::Network& n = deck.network;
  const std::optional<FrequencySteps>& steps = deck.steps;
  const double f_mhz = value_of(s.F);
  std::string text = "* pilnet Pi-L network: F " + number(f_mhz) + " MHz, P " +
                     number(value_of(s.P)) + " W, V " + number(value_of(s.V)) + " V peak, R3 " +
                     number(value_of(s.R3)) + " ohms, THETA " + number(value_of(s.THETA)) +
                     " deg, BETA " + number(value_of(s.BETA)) + " deg, QI " +
                     number(value_of(s.QI)) + "\n";
  text +=
      "* The source drives the anode so that P watts reach the load; coil loss\n"
      "* resistances are X/QI at each frequency of the AC analysis.\n";
  text += "VA a 0 DC 0 AC " + number(deck.anode_v_peak) + '\n';
  text += element("C1", "a", "0", n.c1_pf * 1e-12);
  text += element("L1", "a", "l1", n.l1_uh * 1e-6);
  text += loss("RL1", "l1", "j", n.l1_uh, n.qi);
  text += element("C2", "j", "0", n.c2_pf * 1e-12);
  text += element("L2", "j", "l2", n.l2_uh * 1e-6);
  text += loss("RL2", "l2", "out", n.l2_uh, n.qi);
  text += element("RLOAD", "out", "0", n.load.real());
  const FrequencySteps ac = steps.value_or(FrequencySteps{f_mhz, f_mhz, 1});
  text += ".ac lin " + std::to_string(ac.points) + ' ' + number(ac.from_mhz * 1e6) + ' ' +
          number(ac.to_mhz * 1e6) + '\n';
  text += ".width out=132\n";
  text += ".print ac vm(a) vm(j) vm(out) mag(i(VA))\n";
  text += ".end\n";
  return text;
}

}  // namespace pilnet::cli
