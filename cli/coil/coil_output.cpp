#include "cli/coil/coil_output.hpp"

#include "cli/output/coil_words.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

constexpr Table<CoilAsked, 15> kCoil{{
    {"l_uh", "uH", "Inductance", [](const CoilAsked& c) { return Value(c.coil.coil.l_uh); }},
    {"f_mhz", "MHz", "Frequency", [](const CoilAsked& c) { return Value(c.coil.coil.f_mhz); }},
    {"turns", "", "Turns", [](const CoilAsked& c) { return Value(c.coil.coil.turns.turns); }},
    {"turns_quarter", "", "Turns to the quarter",
     [](const CoilAsked& c) { return Value(c.coil.coil.turns.turns_quarter); }},
    {"l_quarter_uh", "uH", "L at the quarter turn",
     [](const CoilAsked& c) { return Value(c.coil.coil.turns.l_uh_quarter); }},
    {"length_mm", "mm", "Winding length",
     [](const CoilAsked& c) { return Value(c.coil.coil.figures.length_mm); }},
    {"wire_length_m", "m", "Wire length",
     [](const CoilAsked& c) { return Value(c.coil.coil.figures.wire_m); }},
    {"length_over_diameter", "", "Length over diameter",
     [](const CoilAsked& c) { return Value(c.coil.coil.figures.length_over_diameter); }},
    {"r_ac_ohm", "ohms", "Resistance at F",
     [](const CoilAsked& c) { return Value(c.coil.coil.figures.r_ac_ohm); }},
    {"q", "", "Q at F", [](const CoilAsked& c) { return Value(c.coil.coil.figures.q); }},
    {"c_self_pf", "pF", "Self-capacitance",
     [](const CoilAsked& c) { return Value(c.coil.coil.figures.c_self_pf); }},
    {"srf_mhz", "MHz", "Self-resonance",
     [](const CoilAsked& c) { return Value(c.coil.coil.figures.srf_mhz); }},
    {"current_a", "A", "Current", [](const CoilAsked& c) { return Value(c.coil.current_a); }},
    {"loss_w", "W", "Loss", [](const CoilAsked& c) { return Value(c.coil.loss_w); }},
    {"flags", "", "Flags",
     [](const CoilAsked& c) { return coil_flag_keys(c.coil.coil.figures.flags); }},
}};

struct WindingAsked {
  coil::Winding w;
  std::optional<int> awg;
};

constexpr Table<WindingAsked, 4> kWinding{{
    {"diameter_mm", "mm", "form", [](const WindingAsked& w) { return Value(w.w.diameter_mm); }},
    {"wire_mm", "mm", "wire", [](const WindingAsked& w) { return Value(w.w.wire_mm); }},
    {"awg", "", "AWG", [](const WindingAsked& w) { return w.awg ? Value(*w.awg) : Value(); }},
    {"pitch_mm", "mm", "pitch", [](const WindingAsked& w) { return Value(w.w.pitch_mm); }},
}};

}  // namespace

Node coil_node(const CoilAsked* c) {
  return record(kCoil, c);
}

Node winding_node(const coil::Winding* w, std::optional<int> awg) {
  if (w == nullptr) return record(kWinding, static_cast<const WindingAsked*>(nullptr));
  const WindingAsked asked{*w, awg};
  return record(kWinding, &asked);
}

Value coil_flag_keys(const coil::Flags& flags) {
  Value::Words keys;
  for (const coil::Flag flag : flags) keys.emplace_back(coil_flag_text(flag).key);
  return keys;
}

std::string form_text(const coil::Winding& w, std::optional<int> awg) {
  const std::string gauge = awg ? fmt::format(" (AWG {})", *awg) : "";
  return fmt::format("{} mm form, {} mm wire{}, pitch {} mm", fig(w.diameter_mm), fig(w.wire_mm),
                     gauge, fig(w.pitch_mm));
}

std::string coil_rows(const CoilAsked& c, std::string_view indent) {
  const coil::CoilReport& r = c.coil.coil;
  const coil::CoilFigures& f = r.figures;
  std::string text =
      line("{}Turns              {:.2f}, or {} to the quarter turn: {} uH", indent,
           Fig(r.turns.turns), Fig(r.turns.turns_quarter), fig(r.turns.l_uh_quarter)) +
      line("{}Winding length     {} mm, {} times the diameter", indent, fig(f.length_mm),
           fig(f.length_over_diameter)) +
      line("{}Wire length        {} m", indent, fig(f.wire_m)) +
      line("{}Resistance at F    {} ohms, proximity factor {}", indent, fig(f.r_ac_ohm),
           fig(f.proximity)) +
      line("{}Q at F             {}", indent, fig(f.q)) +
      line("{}Self-capacitance   {} pF, self-resonance {} MHz", indent, fig(f.c_self_pf),
           fig(f.srf_mhz));
  if (c.coil.current_a) {
    text += line("{}Loss               {} W at {} A rms", indent, fig(c.coil.loss_w),
                 fig(*c.coil.current_a));
  }
  return text;
}

std::string coil_notes(const coil::Flags& flags, std::string_view indent) {
  std::string text;
  for (const coil::Flag flag : flags) {
    text += line("{}Note: {}", indent, coil_flag_text(flag).words);
  }
  return text;
}

}  // namespace pilnet::cli
