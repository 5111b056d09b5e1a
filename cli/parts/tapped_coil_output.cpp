#include "cli/parts/tapped_coil_output.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "cli/coil/coil_output.hpp"
#include "cli/output/coil_words.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"
#include "cli/parse/wrapped_text.hpp"
#include "coil/turns.hpp"
#include "coil/winding.hpp"

namespace pilnet::cli {
namespace {

using analysis::BandTap;
using analysis::BuildBand;
using analysis::TappedCoil;

// One coil of the sheet: where it is given, wound and tapped.
struct CoilOf {
  const char* name;
  std::string_view key;      // "l1"
  std::string_view tap_key;  // "l1_tap", in a band's CSV row
  const char* hot_end;       // the capacitor at the end its taps count from
  std::optional<WindingChoice> CoilChoices::*hot;
  std::optional<WindingChoice> CoilChoices::*cold;
  std::optional<TappedCoil> analysis::TappedCoils::*coil;
  std::optional<BandTap> BuildBand::*tap;
};

constexpr std::array<CoilOf, 2> kCoils{{
    {"L1", "l1", "l1_tap", "C1", &CoilChoices::l1, &CoilChoices::l1_cold,
     &analysis::TappedCoils::l1, &BuildBand::l1_tap},
    {"L2", "l2", "l2_tap", "C2", &CoilChoices::l2, &CoilChoices::l2_cold,
     &analysis::TappedCoils::l2, &BuildBand::l2_tap},
}};

// The coil, where it was given and wound; else none.
const TappedCoil* wound_of(const PartsReport& r, const CoilOf& c) {
  const auto& coil = r.sheet.coils.*c.coil;
  return coil && coil->coil ? &*coil : nullptr;
}

// The gauge a section's wire was named by, if it was.
std::optional<int> awg_of(const PartsReport& r, const CoilOf& c, std::size_t section) {
  const std::optional<WindingChoice>& asked = section == 0 ? r.coils.*c.hot : r.coils.*c.cold;
  return asked ? asked->awg : std::nullopt;
}

std::string band_label(std::string_view name) {
  return std::string(name) + " m";
}

// A section of the coil as wound, with the gauge of its wire.
struct SectionOf {
  const analysis::SheetSection* s;
  std::optional<int> awg;
};

constexpr Table<SectionOf, 10> kSection{{
    {"diameter_mm", "mm", "form",
     [](const SectionOf& s) { return Value(s.s->section.winding.diameter_mm); }},
    {"wire_mm", "mm", "wire",
     [](const SectionOf& s) { return Value(s.s->section.winding.wire_mm); }},
    {"awg", "", "AWG", [](const SectionOf& s) { return s.awg ? Value(*s.awg) : Value(); }},
    {"pitch_mm", "mm", "pitch",
     [](const SectionOf& s) { return Value(s.s->section.winding.pitch_mm); }},
    {"turns", "", "turns", [](const SectionOf& s) { return Value(s.s->section.turns); }},
    {"turns_quarter", "", "quarter turn",
     [](const SectionOf& s) { return Value(coil::quarter_turns(s.s->section.turns)); }},
    {"length_mm", "mm", "length",
     [](const SectionOf& s) {
       return Value(coil::length_mm(s.s->section.winding, s.s->section.turns));
     }},
    {"wire_length_m", "m", "wire length",
     [](const SectionOf& s) {
       return Value(coil::wire_m(s.s->section.winding, s.s->section.turns));
     }},
    {"band", "m", "wound for", [](const SectionOf& s) { return Value(s.s->band.name); }},
    {"l_uh", "uH", "its L", [](const SectionOf& s) { return Value(s.s->l_uh); }},
}};

constexpr Table<TappedCoil, 5> kCoilHead{{
    {"l_uh", "uH", "Inductance", [](const TappedCoil& c) { return Value(c.l_uh); }},
    {"f_mhz", "MHz", "Frequency",
     [](const TappedCoil& c) { return Value(analysis::centre_mhz(c.band)); }},
    {"band", "m", "all of it on", [](const TappedCoil& c) { return Value(c.band.name); }},
    {"turns", "", "Turns", [](const TappedCoil& c) { return Value(c.figures.turns); }},
    {"turns_quarter", "", "Turns to the quarter",
     [](const TappedCoil& c) {
       double n = 0;
       for (const analysis::SheetSection& s : c.sections) n += coil::quarter_turns(s.section.turns);
       return Value(n);
     }},
}};

struct TapOf {
  const BuildBand* band;
  const BandTap* tap;
};

// The tapped coil's apparent resistance at the band's edges and centre.
constexpr Table<TapOf, 3> kTapResistance{{
    {"low", "ohms", "low", [](const TapOf& t) { return Value(t.tap->tap.r_apparent_ohm[0]); }},
    {"centre", "ohms", "centre",
     [](const TapOf& t) { return Value(t.tap->tap.r_apparent_ohm[1]); }},
    {"high", "ohms", "high", [](const TapOf& t) { return Value(t.tap->tap.r_apparent_ohm[2]); }},
}};

// The resonances marked near the band, lowest first.
std::vector<double> near_resonances(const coil::FieldTap& t) {
  std::vector<double> near;
  for (const coil::Resonance& r : t.resonances) {
    if (r.near) near.push_back(r.f_mhz);
  }
  return near;
}

constexpr Table<TapOf, 12> kTap{{
    {"band", "m", "Band", [](const TapOf& t) { return Value(t.band->band.name); }},
    {"section", "", "section",
     [](const TapOf& t) { return Value(static_cast<int>(t.tap->tap.at.section) + 1); }},
    {"turns", "", "tap turns", [](const TapOf& t) { return Value(t.tap->tap.turns); }},
    {"turns_quarter", "", "quarter turn",
     [](const TapOf& t) { return Value(t.tap->tap.turns_quarter); }},
    {"tap_mm", "mm", "tap", [](const TapOf& t) { return Value(t.tap->tap.tap_mm); }},
    {"l_apparent_uh", "uH", "L at centre",
     [](const TapOf& t) { return Value(t.tap->tap.l_apparent_uh); }},
    {"l_error_percent", "%", "L error",
     [](const TapOf& t) { return Value(t.tap->tap.l_error_pct); }},
    {"r_apparent_ohm", "ohms", "R", nullptr,
     [](const TapOf* t) { return record(kTapResistance, t); }},
    {"q", "", "Q at centre", [](const TapOf& t) { return Value(t.tap->tap.q); }},
    {"shorted_i_rms_a", "A", "short A rms",
     [](const TapOf& t) { return Value(t.tap->shorted_i_rms); }},
    {"resonances_mhz", "MHz", "resonances near", nullptr,
     [](const TapOf* t) {
       Node n;
       n.kind = Node::Kind::List;
       n.present = t != nullptr;
       if (t == nullptr) return n;
       for (const double f : near_resonances(t->tap->tap)) {
         Node at;
         at.value = Value(f);
         n.items.push_back(std::move(at));
       }
       return n;
     }},
    {"flags", "", "flags", [](const TapOf& t) { return coil_flag_keys(t.tap->tap.flags); }},
}};

// Turns and percentages to a builder's decimals, figures past any real coil
// in five figures, so that every column keeps its width.
std::string fixed(double x, int decimals) {
  if (!(std::abs(x) < 1e5)) return fig(x);
  return figure_text(x, 'f', decimals);
}

Node coil_record(const PartsReport& r, const CoilOf& c, const TappedCoil& coil) {
  Node n = record(kCoilHead, &coil);
  for (Member& m : figure_fields(coil.figures, coil.figures.flags))
    n.fields.push_back(std::move(m));
  Node sections;
  sections.kind = Node::Kind::List;
  for (std::size_t i = 0; i < coil.sections.size(); ++i) {
    const SectionOf s{&coil.sections[i], awg_of(r, c, i)};
    sections.items.push_back(record(kSection, &s));
  }
  add_field(n, "sections", std::move(sections));
  std::vector<TapOf> taps;
  for (const BuildBand& b : r.sheet.bands) {
    if (b.*c.tap) taps.push_back({&b, &*(b.*c.tap)});
  }
  add_field(n, "taps", list(kTap, taps));
  Value::Words untapped;
  for (const analysis::Band& b : coil.untapped) untapped.emplace_back(b.name);
  add_field(n, "untapped", Value(std::move(untapped)));
  return n;
}

constexpr const char kTapRow[] = "  {:<6}{:>3} {:>7} {:>7} {:>7} {:>6} {:>8} {:>5} {:>8} {:>8}";

void write_taps(std::ostream& out, const PartsReport& r, const CoilOf& c) {
  out << line(kTapRow, "Band", "sec", "tap", "quarter", "tap", "L err", "R at", "Q at", "coil",
              "short")
      << line(kTapRow, "", "", "turns", "turn", "mm", "%", "centre", "F", "A rms", "A rms");
  for (const BuildBand& b : r.sheet.bands) {
    if (!(b.*c.tap)) continue;
    const BandTap& t = *(b.*c.tap);
    const bool shorted = t.tap.shorted_i_ratio > 0;
    out << line(kTapRow, band_label(b.band.name), t.tap.at.section + 1, fixed(t.tap.turns, 2),
                fixed(t.tap.turns_quarter, 2), fixed(t.tap.tap_mm, 1), fixed(t.tap.l_error_pct, 2),
                fig(t.tap.r_apparent_ohm[1]), t.tap.q ? fixed(*t.tap.q, 0) : "---",
                t.coil_i_rms ? fig(*t.coil_i_rms) : "---",
                !shorted ? "none" : (t.shorted_i_rms ? fig(*t.shorted_i_rms) : "---"));
  }
  // Each flag once, with the bands it is raised on; a resonance's with the
  // frequencies near each band.
  for (const CoilFlagText& flag : kCoilFlagTexts) {
    std::string bands;
    for (const BuildBand& b : r.sheet.bands) {
      if (!(b.*c.tap)) continue;
      const coil::FieldTap& t = (b.*c.tap)->tap;
      if (std::find(t.flags.begin(), t.flags.end(), flag.flag) == t.flags.end()) continue;
      std::string at = band_label(b.band.name);
      if (flag.flag == coil::Flag::ShortedResonanceNear) {
        std::string mhz;
        for (const double f : near_resonances(t)) mhz += (mhz.empty() ? "" : " ") + fig(f);
        at += " (" + mhz + " MHz)";
      }
      bands += (bands.empty() ? "" : ", ") + at;
    }
    if (bands.empty()) continue;
    out << line("  ! {}", flag.words) << "    on " << wrapped(bands, kHelpColumns - 7, 7) << '\n';
  }
  const TappedCoil& coil = *wound_of(r, c);
  for (const analysis::Band& b : coil.untapped) {
    out << line("  ! no tap gives {} m its {}: its loss stays X/QI", b.name, c.name);
  }
}

void write_sections(std::ostream& out, const PartsReport& r, const CoilOf& c,
                    const TappedCoil& coil) {
  out << line("  {} in two sections in series, at right angles, their coupling neglected:", c.name);
  for (std::size_t i = 0; i < coil.sections.size(); ++i) {
    const analysis::SheetSection& s = coil.sections[i];
    out << line("    {} {}: {:.2f} turns, {} mm, on a {}", i + 1,
                i == 0 ? "at " + std::string(c.hot_end) + "'s end" : "after it",
                Fig(s.section.turns), fig(coil::length_mm(s.section.winding, s.section.turns)),
                form_text(s.section.winding, awg_of(r, c, i)))
        << line("      wound for {} m's {} uH, to the end of this section", s.band.name,
                fig(s.l_uh));
  }
}

}  // namespace

bool has_coils(const PartsReport& r) {
  return r.coils.l1 || r.coils.l2;
}

Node coils_node(const PartsReport& r) {
  Node n;
  n.kind = Node::Kind::Record;
  for (const CoilOf& c : kCoils) {
    const TappedCoil* coil = wound_of(r, c);
    if (!coil) {
      Node none;
      none.kind = Node::Kind::Record;
      none.present = false;
      add_field(n, c.key, std::move(none));
      continue;
    }
    add_field(n, c.key, coil_record(r, c, *coil));
  }
  return n;
}

std::vector<Member> tap_fields(const PartsReport& r, const BuildBand& b) {
  std::vector<Member> fields;
  for (const CoilOf& c : kCoils) {
    const bool tapped = wound_of(r, c) != nullptr && (b.*c.tap).has_value();
    const TapOf t{&b, tapped ? &*(b.*c.tap) : nullptr};
    Node tap = record(kTap, tapped ? &t : nullptr);
    tap.fields.erase(tap.fields.begin());  // the band is the row's own
    fields.push_back({c.tap_key, "", c.name, kShortest, std::move(tap)});
  }
  return fields;
}

void write_coils_text(std::ostream& out, const PartsReport& r) {
  if (!has_coils(r)) return;
  out << "\nCoils, each wound once for the largest inductance of these bands and\n"
         "tapped for each band n turns from its hot end, the turns beyond shorted\n"
         "by the band switch; each band's losses and stresses above take its tapped\n"
         "coil's apparent resistance in place of X/QI\n";
  for (const CoilOf& c : kCoils) {
    const TappedCoil* coil = wound_of(r, c);
    if (!coil) {
      out << line("\n  {} not wound: its loss stays X/QI", c.name);
      continue;
    }
    out << '\n';
    if (coil->sections.size() > 1) write_sections(out, r, c, *coil);
    out << line("  {} {} uH: all of it on {} m (F {} MHz), tapped from {}'s end", c.name,
                fig(coil->l_uh), coil->band.name, fig(analysis::centre_mhz(coil->band)), c.hot_end);
    if (coil->sections.size() == 1) {
      out << line("  on a {}", form_text(coil->sections[0].section.winding, awg_of(r, c, 0)));
    }
    out << line("    Turns              {:.2f}", Fig(coil->figures.turns))
        << figure_rows(coil->figures, "    ") << coil_notes(coil->figures.flags, "    ");
    write_taps(out, r, c);
  }
  out << "  R at centre: the tapped coil's apparent resistance; coil A: the band's\n"
         "  worst rms current in the coil over its matched loads; short A: the\n"
         "  current then in the band switch's short across the turns beyond the tap\n";
}

}  // namespace pilnet::cli
