#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "analysis/design_point.hpp"
#include "cli/coil/coil_output.hpp"
#include "cli/fit/fit_report.hpp"
#include "cli/output/document.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/network_figures.hpp"
#include "cli/output/report_text.hpp"
#include "cli/parse/echoed_word.hpp"
#include "cli/parse/wrapped_text.hpp"

namespace pilnet::cli {
namespace {

using analysis::FitFlag;
using analysis::FittedTank;
using analysis::QFit;
using analysis::TankValues;
using analysis::TapChange;

// The values in their units, and as ratios, for one Q and for a Q a coil:
// the same rows, the Qs apart.
constexpr Table<TankValues, 5> kOneQ{{
    {"c1_pf", "pF", "C1", [](const TankValues& v) { return Value(v.c1_pf); }},
    {"l1_uh", "uH", "L1", [](const TankValues& v) { return Value(v.l1_uh); }},
    {"c2_pf", "pF", "C2", [](const TankValues& v) { return Value(v.c2_pf); }},
    {"l2_uh", "uH", "L2", [](const TankValues& v) { return Value(v.l2_uh); }},
    {"q", "", "Q", [](const TankValues& v) { return Value(v.q_l1); }},
}};

constexpr Table<TankValues, 6> kEachQ{{
    kOneQ[0],
    kOneQ[1],
    kOneQ[2],
    kOneQ[3],
    {"q_l1", "", "Q of L1", [](const TankValues& v) { return Value(v.q_l1); }},
    {"q_l2", "", "Q of L2", [](const TankValues& v) { return Value(v.q_l2); }},
}};

constexpr Table<TankValues, 5> kOneRatio{{
    {"c1", "", "C1", kOneQ[0].get},
    {"l1", "", "L1", kOneQ[1].get},
    {"c2", "", "C2", kOneQ[2].get},
    {"l2", "", "L2", kOneQ[3].get},
    {"q", "", "Q", kOneQ[4].get},
}};

constexpr Table<TankValues, 6> kEachRatio{{
    kOneRatio[0],
    kOneRatio[1],
    kOneRatio[2],
    kOneRatio[3],
    {"q_l1", "", "Q of L1", kEachQ[4].get},
    {"q_l2", "", "Q of L2", kEachQ[5].get},
}};

enum class Kind { Values, Ratio };

Node values_node(const TankValues* v, QFit q, Kind kind) {
  if (q == QFit::One) return record(kind == Kind::Values ? kOneQ : kOneRatio, v);
  return record(kind == Kind::Values ? kEachQ : kEachRatio, v);
}

// Of the fitted tank, or none.
Node fitted_node(const FitReport& r, const TankValues FittedTank::*which, Kind kind) {
  const FittedTank* t = r.fit.fitted ? &*r.fit.fitted : nullptr;
  return values_node(t ? &(t->*which) : nullptr, r.fit.q, kind);
}

struct FlagWords {
  FitFlag flag;
  std::string_view key, words;
};

constexpr std::array<FlagWords, 3> kFlags{{
    {FitFlag::WindowTooNarrow, "window_too_narrow",
     "too few points in the window to fix every value"},
    {FitFlag::NotConverged, "not_converged", "the solver stopped short of a minimum"},
    {FitFlag::Undetermined, "undetermined",
     "the sweep does not determine every value: over a window far narrower than the tank's "
     "band, or where values trade for each other"},
}};

const FlagWords& words_of(FitFlag flag) {
  for (const FlagWords& w : kFlags) {
    if (w.flag == flag) return w;
  }
  return kFlags.back();
}

// The fitted network judged at F as the design is.
constexpr Table<FittedTank, 3> kNetwork{{
    {"z_in", "", "Input impedance", nullptr,
     [](const FittedTank* t) { return impedance_node(t ? &t->zin : nullptr); }},
    {"swr",
     "",
     "SWR against R1",
     [](const FittedTank& t) { return Value(t.swr); },
     nullptr,
     {'f', 3}},
    {"bandwidth_2to1_mhz", "MHz", "2:1 band", nullptr,
     [](const FittedTank* t) { return band_edges_node(t ? t->band_2to1 : std::nullopt); }},
}};

constexpr Table<analysis::Match, 2> kMatch{{
    {"c1_pf", "pF", "C1", [](const analysis::Match& m) { return Value(m.c1_pf); }},
    {"c2_pf", "pF", "C2", [](const analysis::Match& m) { return Value(m.c2_pf); }},
}};

constexpr Table<TapChange, 4> kTap{{
    {"turns_now", "", "turns in use", [](const TapChange& t) { return Value(t.turns_now); }},
    {"turns_wanted", "", "turns for the design's L",
     [](const TapChange& t) { return Value(t.turns_wanted); }},
    {"turns_change", "", "change", [](const TapChange& t) { return Value(t.change); }},
    {"turns_change_quarter", "", "to the nearest quarter turn",
     [](const TapChange& t) { return Value(t.change_quarter); }},
}};

// Whether the solver ran: only then is the design held against the sweep.
bool fitted_at_all(const analysis::TankFit& f) {
  return std::find(f.flags.begin(), f.flags.end(), FitFlag::WindowTooNarrow) == f.flags.end();
}

Node winding_asked(const std::optional<WindingChoice>& c) {
  return winding_node(c ? &c->winding : nullptr, c ? c->awg : std::nullopt);
}

// The text's table: each value of the design beside the fitted one, its
// standard error and the ratio of the two.
void write_values(std::ostream& out, const FitReport& r) {
  const analysis::TankFit& f = r.fit;
  const Node design = values_node(&f.design, f.q, Kind::Values);
  const Node fitted = fitted_node(r, &FittedTank::values, Kind::Values);
  const Node error = fitted_node(r, &FittedTank::std_error, Kind::Values);
  const Node ratio = fitted_node(r, &FittedTank::ratio, Kind::Ratio);
  out << line("  {:<10} {:>12} {:>12} {:>12} {:>14}", "", "design", "fitted", "std error",
              "fitted/design");
  for (std::size_t i = 0; i < design.fields.size(); ++i) {
    const Member& d = design.fields[i];
    out << line("  {:<10} {:>12} {:>12} {:>12} {:>14}", heading_of(d), text_of(d.node.value),
                text_of(fitted.fields[i].node.value), text_of(error.fields[i].node.value),
                text_of(ratio.fields[i].node.value));
  }
}

void write_judged(std::ostream& out, const FitReport& r, const FittedTank& t) {
  const DesignState& s = r.fit.at.design;
  const double f = analysis::value_of(s.F), r1 = analysis::value_of(s.R1);
  out << line("\nThe fitted network at F {} MHz, R3 {} ohms in its output", fig(f),
              fig(analysis::value_of(s.R3)))
      << line("  Input impedance   R {}  X {} ohms", fig(t.zin.real()), fig(t.zin.imag()))
      << line("  SWR against R1    {:.3f}  (R1 {} ohms)", Fig(t.swr), fig(r1));
  if (!t.band_2to1) {
    out << "  2:1 band          none: the SWR at F is already 2 or more\n";
  } else {
    const analysis::BandEdges& b = *t.band_2to1;
    const std::string low = b.low_mhz ? "from " + fig(*b.low_mhz) + " MHz"
                                      : "none below " + fig(f / analysis::kBandSearchSpan) + " MHz";
    const std::string high = b.high_mhz
                                 ? "up to " + fig(*b.high_mhz) + " MHz"
                                 : "none above " + fig(f * analysis::kBandSearchSpan) + " MHz";
    out << line("  2:1 band          {}, {}", low, high);
  }
}

void write_tap(std::ostream& out, std::string_view coil, const std::optional<TapChange>& t,
               double fitted_uh, double design_uh) {
  if (!t) return;
  const char* way = t->change_quarter > 0 ? "add" : t->change_quarter < 0 ? "take off" : "leave";
  out << line("  {}: {} turns in use give the fitted {} uH,", coil, fig(t->turns_now),
              fig(fitted_uh))
      << line("      {} turns the design's {} uH:", fig(t->turns_wanted), fig(design_uh))
      << line("      {} {} turns at the tap ({} exactly)", way,
              figure_text(std::abs(t->change_quarter), 'f', 2), fig(t->change));
}

void write_changes(std::ostream& out, const FitReport& r, const FittedTank& t) {
  out << "\nWhat to change\n";
  if (t.retune) {
    out << line("  C1 from {} to {} pF and C2 from {} to {} pF match R1 at F", fig(t.values.c1_pf),
                fig(t.retune->c1_pf), fig(t.values.c2_pf), fig(t.retune->c2_pf))
        << "  with the fitted coils.\n";
  } else {
    out << "  No setting of C1 and C2 matches R1 at F with the fitted coils: the fix is the\n"
           "  coil.\n";
  }
  write_tap(out, "L1", r.l1_tap, t.values.l1_uh, r.fit.design.l1_uh);
  write_tap(out, "L2", r.l2_tap, t.values.l2_uh, r.fit.design.l2_uh);
}

}  // namespace

Node fit_node(const FitReport& r) {
  const analysis::TankFit& f = r.fit;
  Node inputs;
  inputs.kind = Node::Kind::Record;
  add_field(inputs, "file", Value(r.file));
  for (const Member& m : inputs_node(f.at.design).fields) inputs.fields.push_back(m);
  add_field(inputs, "from_mhz", Value(r.from_mhz));
  add_field(inputs, "to_mhz", Value(r.to_mhz));
  add_field(inputs, "q_each", Value(f.q == QFit::EachCoil));
  add_field(inputs, "l1_coil", winding_asked(r.coils.l1));
  add_field(inputs, "l2_coil", winding_asked(r.coils.l2));
  Node d = document(std::move(inputs));
  add_field(d, "reference_ohm", Value(r.reference_ohm));
  add_field(d, "points", Value(f.points));
  add_field(d, "window_mhz", span_node(f.window_mhz));
  add_field(d, "design", values_node(&f.design, f.q, Kind::Values));
  add_field(d, "design_rms", fitted_at_all(f) ? Value(f.design_rms) : Value());
  Value::Words flags;
  for (const FitFlag flag : f.flags) flags.emplace_back(words_of(flag).key);
  add_field(d, "flags", Value(flags));
  const FittedTank* t = f.fitted ? &*f.fitted : nullptr;
  add_field(d, "fitted", fitted_node(r, &FittedTank::values, Kind::Values));
  add_field(d, "ratio", fitted_node(r, &FittedTank::ratio, Kind::Ratio));
  add_field(d, "std_error", fitted_node(r, &FittedTank::std_error, Kind::Values));
  add_field(d, "residual_rms", t ? Value(t->residual_rms) : Value());
  add_field(d, "network", record(kNetwork, t));
  add_field(d, "match", record(kMatch, t ? t->retune : std::nullopt));
  Node taps;
  taps.kind = Node::Kind::Record;
  add_field(taps, "l1", record(kTap, r.l1_tap));
  add_field(taps, "l2", record(kTap, r.l2_tap));
  add_field(d, "taps", std::move(taps));
  return d;
}

void write_fit_text(std::ostream& out, const FitReport& r) {
  const analysis::TankFit& f = r.fit;
  const DesignState& s = f.at.design;
  out << line("The built tank fitted to {}", echoed(r.file))
      << line("S11 at the output against {} ohms, the anode terminated in R1 {} ohms",
              fig(r.reference_ohm), fig(analysis::value_of(s.R1)));
  if (f.window_mhz) {
    out << line("{} points from {} to {} MHz; {}", f.points, fig(f.window_mhz->min),
                fig(f.window_mhz->max),
                f.q == QFit::One ? "one Q for both coils" : "one Q for each coil");
  } else {
    out << "No point in the window.\n";
  }
  out << "\nDesign inputs\n" << inputs_report(s) << '\n';
  write_values(out, r);
  if (!f.fitted) {
    if (fitted_at_all(f)) {
      out << line("\nRMS of |dS11| of the design against the sweep  {}", fig(f.design_rms));
    }
    out << "\nNot a fit, so nothing is reported as fitted:\n";
    for (const FitFlag flag : f.flags) {
      out << "  " << wrapped(words_of(flag).words, kHelpColumns - 2, 2) << '\n';
    }
    return;
  }
  const FittedTank& t = *f.fitted;
  out << line("\nResidual RMS of |dS11|  {}  (the design's own {})", fig(t.residual_rms),
              fig(f.design_rms));
  write_judged(out, r, t);
  write_changes(out, r, t);
}

}  // namespace pilnet::cli
