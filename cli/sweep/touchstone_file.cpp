#include "cli/sweep/touchstone_file.hpp"

#include <fmt/format.h>

#include "cli/parse/echoed_word.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"
#include "formats/file_name.hpp"

namespace pilnet::cli {

std::string touchstone_name_problem(const std::string& path) {
  if (formats::extension_of(path) == "s1p") return {};
  return echoed(path) + " does not end in .s1p";
}

formats::OnePortFile touchstone_file(const analysis::OutputSweep& sweep) {
  const analysis::Network& n = sweep.network;
  formats::OnePortFile file{
      .comments =
          {
              "S11 of a Pi-L output network seen from its output, written by pilnet",
              fmt::format("Port 1: the output, where the load connects, against R3 = {} ohms.",
                          fig(sweep.z0_ohm)),
              fmt::format("The anode is terminated in R1 = {} ohms to ground in place of the tube,",
                          fig(sweep.r_anode_ohm)),
              "as when the finished tank is cold-tuned; each coil's loss is its reactance",
              "over QI at every frequency.",
              fmt::format("C1 {} pF   L1 {} uH   C2 {} pF   L2 {} uH", fig(n.c1_pf), fig(n.l1_uh),
                          fig(n.c2_pf), fig(n.l2_uh)),
              "The design inputs, after the limits:",
          },
      .reference_ohm = sweep.z0_ohm,
  };
  for (const std::string& line : inputs_lines(sweep.at.design)) file.comments.push_back(line);
  for (const analysis::OutputPoint& p : sweep.rows) file.points.push_back({p.f_mhz, p.s11});
  return file;
}

}  // namespace pilnet::cli
