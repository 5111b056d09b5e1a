#include "formats/spice_netlist.hpp"

#include <fmt/format.h>

namespace pilnet::formats {
namespace {

std::string number(double x) {
  return fmt::format("{:.12g}", x);
}

std::string element(const char* name, const char* from, const char* to, double value) {
  return std::string(name) + ' ' + from + ' ' + to + ' ' + number(value) + '\n';
}

// ngspice takes a resistance that depends on the frequency of an AC analysis
// as an expression in hertz. At the operating point hertz is 0, and a coil of
// no resistance would short its nodes: a picoohm keeps that solvable and is
// far below any loss analysed.
std::string loss(const char* name, const char* from, const char* to, double ohm_per_hz) {
  return fmt::format("{} {} {} R={{max({}*hertz,1e-12)}}\n", name, from, to, number(ohm_per_hz));
}

}  // namespace

std::string spice_netlist(const SpiceDeck& d) {
  std::string text = "* pilnet Pi-L network: F " + number(d.f_mhz) + " MHz, P " + number(d.p_w) +
                     " W, V " + number(d.v_peak) + " V peak, R3 " + number(d.r3_ohm) +
                     " ohms, THETA " + number(d.theta_deg) + " deg, BETA " + number(d.beta_deg) +
                     " deg, QI " + number(d.qi) + "\n";
  text +=
      "* The source drives the anode so that P watts reach the load; coil loss\n"
      "* resistances are X/QI at each frequency of the AC analysis.\n";
  text += "VA a 0 DC 0 AC " + number(d.anode_v_peak) + '\n';
  text += element("C1", "a", "0", d.c1_f);
  text += element("L1", "a", "l1", d.l1_h);
  text += loss("RL1", "l1", "j", d.l1_loss_ohm_per_hz);
  text += element("C2", "j", "0", d.c2_f);
  text += element("L2", "j", "l2", d.l2_h);
  text += loss("RL2", "l2", "out", d.l2_loss_ohm_per_hz);
  text += element("RLOAD", "out", "0", d.load_ohm);
  text += ".ac lin " + std::to_string(d.points) + ' ' + number(d.from_hz) + ' ' + number(d.to_hz) +
          '\n';
  text += ".width out=132\n";
  text += ".print ac vm(a) vm(j) vm(out) mag(i(VA))\n";
  text += ".end\n";
  return text;
}

}  // namespace pilnet::formats
