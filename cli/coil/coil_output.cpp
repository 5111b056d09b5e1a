#include "cli/coil/coil_output.hpp"

#include "cli/output/coil_words.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

// A coil's figures and the flags written with them.
struct FiguresOf {
  const coil::ApparentFigures* f;
  const coil::Flags* flags;
};

constexpr Table<FiguresOf, 11> kFigures{{
    {"length_mm", "mm", "Winding length", [](const FiguresOf& c) { return Value(c.f->length_mm); }},
    {"wire_length_m", "m", "Wire length", [](const FiguresOf& c) { return Value(c.f->wire_m); }},
    {"length_over_diameter", "", "Length over diameter",
     [](const FiguresOf& c) { return Value(c.f->length_over_diameter); }},
    {"l_apparent_uh", "uH", "Inductance at F",
     [](const FiguresOf& c) { return Value(c.f->l_apparent_uh); }},
    {"r_apparent_ohm", "ohms", "Resistance at F",
     [](const FiguresOf& c) { return Value(c.f->r_apparent_ohm); }},
    {"q", "", "Q at F", [](const FiguresOf& c) { return Value(c.f->q); }},
    {"srf_mhz", "MHz", "Self-resonance", [](const FiguresOf& c) { return Value(c.f->srf_mhz); }},
    {"l_low_frequency_uh", "uH", "Low-frequency inductance",
     [](const FiguresOf& c) { return Value(c.f->l_low_frequency_uh); }},
    {"r_dc_ohm", "ohms", "DC resistance", [](const FiguresOf& c) { return Value(c.f->r_dc_ohm); }},
    {"c_self_pf", "pF", "Lumped self-capacitance",
     [](const FiguresOf& c) { return Value(c.f->c_self_pf); }},
    {"flags", "", "Flags", [](const FiguresOf& c) { return coil_flag_keys(*c.flags); }},
}};

constexpr Table<CoilAsked, 5> kCoilHead{{
    {"l_uh", "uH", "Inductance", [](const CoilAsked& c) { return Value(c.coil.coil.l_uh); }},
    {"f_mhz", "MHz", "Frequency", [](const CoilAsked& c) { return Value(c.coil.coil.f_mhz); }},
    {"turns", "", "Turns", [](const CoilAsked& c) { return Value(c.coil.coil.turns); }},
    {"turns_quarter", "", "Turns to the quarter",
     [](const CoilAsked& c) { return Value(c.coil.coil.turns_quarter); }},
    {"l_quarter_uh", "uH", "L at F at the quarter turn",
     [](const CoilAsked& c) { return Value(c.coil.coil.quarter.l_apparent_uh); }},
}};

constexpr Table<analysis::LoadedCoil, 2> kLoss{{
    {"current_a", "A", "Current", [](const analysis::LoadedCoil& c) { return Value(c.current_a); }},
    {"loss_w", "W", "Loss", [](const analysis::LoadedCoil& c) { return Value(c.loss_w); }},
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

void append(Node& to, Node&& from) {
  for (Member& m : from.fields) to.fields.push_back(std::move(m));
}

}  // namespace

std::vector<Member> figure_fields(const coil::ApparentFigures& f, const coil::Flags& flags) {
  const FiguresOf of{&f, &flags};
  return record(kFigures, &of).fields;
}

Node coil_node(const CoilAsked* c) {
  Node n = record(kCoilHead, c);
  if (c == nullptr) {
    append(n, record(kFigures, static_cast<const FiguresOf*>(nullptr)));
  } else {
    for (Member& m : figure_fields(c->coil.coil.figures, c->coil.flags)) {
      n.fields.push_back(std::move(m));
    }
  }
  append(n, record(kLoss, c ? &c->coil : nullptr));
  return n;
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

std::string figure_rows(const coil::ApparentFigures& f, std::string_view indent) {
  return line("{}Winding length     {} mm, {} times the diameter", indent, fig(f.length_mm),
              fig(f.length_over_diameter)) +
         line("{}Wire length        {} m", indent, fig(f.wire_m)) +
         line("{}Inductance at F    {} uH apparent, {} uH at low frequency", indent,
              fig(f.l_apparent_uh), fig(f.l_low_frequency_uh)) +
         line("{}Resistance at F    {} ohms apparent, {} ohms to DC", indent, fig(f.r_apparent_ohm),
              fig(f.r_dc_ohm)) +
         line("{}Q at F             {}", indent, fig(f.q)) +
         line("{}Self-resonance     {} MHz; lumped C {} pF across L", indent, fig(f.srf_mhz),
              fig(f.c_self_pf));
}

std::string coil_rows(const CoilAsked& c, std::string_view indent) {
  const coil::ApparentCoil& r = c.coil.coil;
  std::string text =
      line("{}Turns              {:.2f}, or {} to the quarter turn: {} uH at F", indent,
           Fig(r.turns), Fig(r.turns_quarter), fig(r.quarter.l_apparent_uh)) +
      figure_rows(r.figures, indent);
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
