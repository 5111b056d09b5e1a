#include "cli/run/delivery.hpp"

#include <algorithm>
#include <string>

#include "analysis/network_analysis.hpp"
#include "cli/exit_codes.hpp"
#include "cli/run/output_file.hpp"
#include "model/chain_fault.hpp"

namespace pilnet::cli {

void require_network(const DesignState& s, std::string_view purpose) {
  if (analysis::has_network(s)) return;
  std::string_view reason = fault_explanation(find_chain_fault(s));
  // Every value of the chain defined, and still the network built with them
  // cannot be solved at F (a power or voltage beyond the double's range).
  if (reason.empty()) reason = "The network built with these values cannot be solved at F.";
  throw NoNetwork("no network " + std::string(purpose) + ": " + std::string(reason));
}

void require_network(std::span<const BandDesignOf> bands) {
  const auto lacks = [](const BandDesignOf& b) { return !analysis::has_network(*b.design); };
  // Only inputs at the edge of the number range fail on some bands alone.
  const auto first = std::find_if(bands.begin(), bands.end(), lacks);
  if (first == bands.end()) return;
  const bool all = std::all_of(bands.begin(), bands.end(), lacks);
  require_network(*first->design,
                  all ? "for any band" : "for the " + std::string(first->band) + " m band");
}

int deliver(const Delivery& d, Streams io) {
  for (const std::string& note : d.notes) io.err << "pilnet: " << note << '\n';
  for (const OutputFile& f : d.files) {
    const FileBytes made = f.bytes(io.drawing);
    if (made.code != kExitDone) {
      io.err << "pilnet: " << made.problem << '\n';
      return made.code;
    }
    if (const int code = file_code(f.path, made.bytes, io); code != kExitDone) return code;
  }
  if (d.report) d.report(io.out);
  return kExitDone;
}

}  // namespace pilnet::cli
