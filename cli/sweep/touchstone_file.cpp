#include "cli/sweep/touchstone_file.hpp"

#include <fmt/format.h>

#include <cmath>

#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"
#include "cli/output/script_numbers.hpp"
#include "cli/parse/echoed_word.hpp"
#include "plot/output.hpp"

namespace pilnet::cli {

std::string touchstone_name_problem(const std::string& path) {
  if (plot::extension_of(path) == "s1p") return {};
  return echoed(path) + " does not end in .s1p";
}

std::string touchstone_text(const analysis::OutputSweep& sweep) {
  const analysis::Network& n = sweep.network;
  std::string text;
  const auto comment = [&](const std::string& line) { text += "! " + line + '\n'; };
  comment("S11 of a Pi-L output network seen from its output, written by pilnet");
  comment(fmt::format("Port 1: the output, where the load connects, against R3 = {} ohms.",
                      fig(sweep.z0_ohm)));
  comment(fmt::format("The anode is terminated in R1 = {} ohms to ground in place of the tube,",
                      fig(sweep.r_anode_ohm)));
  comment("as when the finished tank is cold-tuned; each coil's loss is its reactance");
  comment("over QI at every frequency.");
  comment(fmt::format("C1 {} pF   L1 {} uH   C2 {} pF   L2 {} uH", fig(n.c1_pf), fig(n.l1_uh),
                      fig(n.c2_pf), fig(n.l2_uh)));
  comment("The design inputs, after the limits:");
  for (const std::string& line : inputs_lines(sweep.at.design)) comment(line);
  text += "# MHz S RI R " + csv_number(sweep.z0_ohm) + '\n';
  for (const analysis::OutputPoint& p : sweep.rows) {
    if (std::isfinite(p.s11.real()) && std::isfinite(p.s11.imag())) {
      text += csv_number(p.f_mhz) + ' ' + csv_number(p.s11.real()) + ' ' +
              csv_number(p.s11.imag()) + '\n';
    } else {
      comment(csv_number(p.f_mhz) + " MHz: S11 cannot be computed here");
    }
  }
  return text;
}

}  // namespace pilnet::cli
