// pilnet coil L_UH F_MHZ --diameter MM (--awg N | --wire MM) [--pitch MM | --spacing X]
//   [--current A] [--json]
#include <optional>

#include "analysis/design_windings.hpp"
#include "cli/coil/coil_output.hpp"
#include "cli/commands.hpp"
#include "cli/options/frequency_range.hpp"
#include "cli/options/output_format.hpp"
#include "cli/options/winding_inputs.hpp"
#include "cli/output/coil_words.hpp"
#include "cli/output/document.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"
#include "cli/parse/number_argument.hpp"
#include "cli/parse/option_checks.hpp"
#include "cli/run/delivery.hpp"
#include "coil/apparent_coil.hpp"
#include "coil/wire_gauge.hpp"

namespace pilnet::cli {
namespace {

struct CoilArgs {
  explicit CoilArgs(CommandLine& line) : format(line, "write the coil as one JSON object") {
    number_positional(line, "L_UH", "inductance to wind, uH (above 0)", number_into(l_uh))
        .check(dimension_check());
    number_positional(line, "F_MHZ",
                      "frequency the coil gives L at, and of its figures, MHz (" +
                          short_decimal(kLowestMhz) + " to " + short_decimal(kHighestMhz) + ")",
                      number_into(f_mhz))
        .check(number_from_to(kLowestMhz, kHighestMhz));
    number_option(line, "diameter", "mean diameter of the winding, mm, wire centre to wire centre",
                  number_into(diameter))
        .check(dimension_check())
        .required();
    line.option("awg", "N",
                "wire gauge, AWG " + std::to_string(kThickestAwg) + " to " +
                    std::to_string(kThinnestAwg),
                [this](const std::string& text) { awg = whole_number(text); })
        .check(awg_check());
    number_option(line, "wire", "wire or tube diameter, mm", number_into(wire))
        .check(dimension_check())
        .excludes("awg");
    number_option(line, "pitch", "centre-to-centre distance of the turns, mm", number_into(pitch))
        .check(dimension_check());
    number_option(line, "spacing",
                  "pitch over wire diameter (default " + short_decimal(kDefaultSpacing) + ")",
                  number_into(spacing))
        .check(dimension_check())
        .excludes("pitch");
    number_option(line, "current", "rms current for the loss, A", number_into(current))
        .check(number_at_least(0));
  }

  // The winding asked for; a usage error unless the wire is given one way.
  WindingChoice choice() const {
    if (!awg && !wire) throw UsageError("--awg or --wire is required");
    WindingChoice c;
    c.awg = awg;
    c.winding.diameter_mm = diameter;
    c.winding.wire_mm = awg ? coil::awg_mm(*awg) : *wire;
    c.winding.pitch_mm = pitch.value_or(spacing.value_or(kDefaultSpacing) * c.winding.wire_mm);
    return c;
  }

  double l_uh = 0, f_mhz = 0, diameter = 0;
  std::optional<int> awg;
  std::optional<double> wire, pitch, spacing, current;
  OutputFormat format;
};

Node coil_document(const CoilArgs& a, const CoilAsked& c) {
  const coil::Winding& w = c.coil.coil.winding;
  Node inputs;
  inputs.kind = Node::Kind::Record;
  add_field(inputs, "l_uh", Value(a.l_uh));
  add_field(inputs, "f_mhz", Value(a.f_mhz));
  add_field(inputs, "diameter_mm", Value(w.diameter_mm));
  add_field(inputs, "wire_mm", Value(w.wire_mm));
  add_field(inputs, "awg", c.awg ? Value(*c.awg) : Value());
  add_field(inputs, "pitch_mm", Value(w.pitch_mm));
  add_field(inputs, "current_a", Value(a.current));
  Node d = document(std::move(inputs));
  for (Member& f : coil_node(&c).fields) d.fields.push_back(std::move(f));
  return d;
}

void write_coil_text(std::ostream& out, const CoilAsked& c) {
  const coil::ApparentCoil& r = c.coil.coil;
  out << line("Coil of {} uH at {} MHz", fig(r.l_uh), fig(r.f_mhz))
      << line("  {}", form_text(r.winding, c.awg)) << '\n'
      << coil_rows(c, "  ") << coil_notes(c.coil.flags, "  ");
}

int wind(const CoilArgs& a, Streams io) {
  const WindingChoice choice = a.choice();
  if (const std::string p = winding_problem(choice.winding); !p.empty()) {
    throw UsageError("coil: " + p);
  }
  const coil::Solved<coil::ApparentCoil> wound =
      coil::wind_apparent(choice.winding, a.l_uh, a.f_mhz);
  if (!wound) {
    throw UsageError("coil: " + coil_fault_words(wound.fault()) + " (" + fig(a.l_uh) + " uH; " +
                     winding_dimensions(choice.winding) + ")");
  }
  const CoilAsked c{analysis::loaded_coil(*wound, a.current), choice.awg};
  return deliver({{},
                  {},
                  a.format.report([&] { return coil_document(a, c); }, {},
                                  [&](std::ostream& out) { write_coil_text(out, c); })},
                 io);
}

}  // namespace

CommandRun bind_coil(CommandLine& line) {
  return bound<CoilArgs, wind>(line);
}

}  // namespace pilnet::cli
