// The options that wind the network's coils, alike for design, parts and fit:
// --l1-coil and --l2-coil, each D:WIRE[:SPACING] (winding_inputs.hpp) or,
// where the command takes a coil in two sections, two of them joined by
// "+", and the usage error of a coil that cannot be wound for its inductance.
#pragma once

#include <optional>
#include <string>

#include "analysis/design_windings.hpp"
#include "analysis/wound_network.hpp"
#include "cli/options/winding_inputs.hpp"
#include "cli/parse/command_line.hpp"
#include "coil/solved.hpp"

namespace pilnet::cli {

struct CoilChoices {
  std::optional<WindingChoice> l1, l2;  // none for a coil not given
  // The second section, at the cold end, of a coil given in two.
  std::optional<WindingChoice> l1_cold, l2_cold;
};

// Whether a command winds a coil in two sections: the build sheet does, for
// its band switch; a design at one F, and a fit, take one.
enum class CoilSections { One, OneOrTwo };

class CoilOptions {
 public:
  // Adds --l1-coil and --l2-coil to the command; l1_use ends the help of
  // --l1-coil with what the command does with the coil. The object must
  // outlive the parse and stay where it is.
  CoilOptions(CommandLine& command, const std::string& l1_use,
              CoilSections sections = CoilSections::One);
  CoilOptions(const CoilOptions&) = delete;
  CoilOptions& operator=(const CoilOptions&) = delete;

  const CoilChoices& choices() const { return choices_; }

 private:
  CoilChoices choices_;
};

// The windings as the analysis takes them.
analysis::WindingsAsked windings_asked(const CoilChoices& c);

// "--l1-coil: no number of turns from 0.25 to 10000 winds the inductance on
// this form (L1 59.231 uH; D 2 mm, wire 0.1 mm, pitch 1 mm)".
UsageError unwindable_coil(analysis::DesignCoil which, coil::Fault fault, double l_uh,
                           const coil::Winding& w);

// The design's windings, the wound network into the measured load where one is
// given; a coil that cannot be wound is a usage error.
analysis::DesignWindings wound_or_usage_error(const DesignState& s, const CoilChoices& c,
                                              const analysis::MeasuredLoad* load = nullptr);

}  // namespace pilnet::cli
