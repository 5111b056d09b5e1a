#include "cli/parts/tapped_coil_output.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "cli/coil/coil_output.hpp"
#include "cli/output/coil_words.hpp"
#include "cli/output/inputs_text.hpp"
#include "cli/output/report_text.hpp"

namespace pilnet::cli {
namespace {

using analysis::BandTap;
using analysis::BuildBand;

// One coil of the sheet: where it is given, wound and tapped.
struct CoilOf {
  const char* name;
  std::string_view key;      // "l1"
  std::string_view tap_key;  // "l1_tap", in a band's CSV row
  const char* hot_end;       // the capacitor at the end its taps count from
  std::optional<WindingChoice> CoilChoices::*choice;
  std::optional<analysis::TappedCoil> analysis::TappedCoils::*coil;
  std::optional<BandTap> BuildBand::*tap;
};

constexpr std::array<CoilOf, 2> kCoils{{
    {"L1", "l1", "l1_tap", "C1", &CoilChoices::l1, &analysis::TappedCoils::l1, &BuildBand::l1_tap},
    {"L2", "l2", "l2_tap", "C2", &CoilChoices::l2, &analysis::TappedCoils::l2, &BuildBand::l2_tap},
}};

// The whole coil, where it was given and wound; else none.
const coil::CoilReport* whole_of(const PartsReport& r, const CoilOf& c) {
  const auto& coil = r.sheet.coils.*c.coil;
  return coil && coil->whole ? &*coil->whole : nullptr;
}

CoilAsked asked_of(const PartsReport& r, const CoilOf& c, const coil::CoilReport& whole) {
  // Each band's loss is in its own stresses: the whole coil is given none.
  return {analysis::loaded_coil(whole, std::nullopt), (r.coils.*c.choice)->awg};
}

struct TapOf {
  const BuildBand* band;
  const BandTap* tap;
};

constexpr Table<TapOf, 8> kTap{{
    {"band", "m", "Band", [](const TapOf& t) { return Value(t.band->band.name); }},
    {"turns", "", "tap turns", [](const TapOf& t) { return Value(t.tap->tap.turns); }},
    {"turns_quarter", "", "quarter turn",
     [](const TapOf& t) { return Value(t.tap->tap.turns_quarter); }},
    {"l_error_percent", "%", "L error",
     [](const TapOf& t) { return Value(t.tap->tap.l_error_pct); }},
    {"q", "", "Q at centre", [](const TapOf& t) { return Value(t.tap->tap.q); }},
    {"shorted_i_rms_a", "A", "shorted A rms",
     [](const TapOf& t) { return Value(t.tap->shorted_i_rms); }},
    {"shorted_srf_mhz", "MHz", "shorted SRF",
     [](const TapOf& t) { return Value(t.tap->tap.shorted_srf_mhz); }},
    {"flags", "", "flags", [](const TapOf& t) { return coil_flag_keys(t.tap->tap.flags); }},
}};

std::string band_label(const BuildBand& b) {
  return std::string(b.band.name) + " m";
}

// Turns and percentages to a builder's decimals, figures past any real coil
// in five figures, so that every column keeps its width.
std::string fixed(double x, int decimals) {
  if (!(std::abs(x) < 1e5)) return fig(x);
  return figure_text(x, 'f', decimals);
}

constexpr const char kTapRow[] = "  {:<6} {:>8} {:>8} {:>9} {:>8} {:>10} {:>10} {:>10}";

void write_taps(std::ostream& out, const PartsReport& r, const CoilOf& c) {
  out << line(kTapRow, "Band", "tap", "quarter", "L error", "Q at", "coil A", "shorted", "shorted")
      << line(kTapRow, "", "turns", "turn", "%", "centre", "rms", "A rms", "SRF MHz");
  for (const BuildBand& b : r.sheet.bands) {
    if (!(b.*c.tap)) continue;
    const BandTap& t = *(b.*c.tap);
    const bool whole = !t.tap.shorted_srf_mhz;
    out << line(kTapRow, band_label(b), fixed(t.tap.turns, 2), fixed(t.tap.turns_quarter, 2),
                fixed(t.tap.l_error_pct, 2), fixed(t.tap.q, 0),
                t.coil_i_rms ? fig(*t.coil_i_rms) : "---",
                whole ? "none" : (t.shorted_i_rms ? fig(*t.shorted_i_rms) : "---"),
                whole ? "none" : fig(*t.tap.shorted_srf_mhz));
  }
  // Each flag once, with the bands it is raised on.
  for (const CoilFlagText& flag : kCoilFlagTexts) {
    std::string bands;
    for (const BuildBand& b : r.sheet.bands) {
      if (!(b.*c.tap)) continue;
      const coil::Flags& flags = (b.*c.tap)->tap.flags;
      if (std::find(flags.begin(), flags.end(), flag.flag) == flags.end()) continue;
      bands += (bands.empty() ? "" : ", ") + std::string(b.band.name);
    }
    if (!bands.empty()) out << line("  ! {}", flag.words) << line("    on {} m", bands);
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
    const coil::CoilReport* whole = whole_of(r, c);
    if (!whole) {
      add_field(n, c.key, coil_node(nullptr));
      continue;
    }
    const CoilAsked asked = asked_of(r, c, *whole);
    Node coil = coil_node(&asked);
    std::vector<TapOf> taps;
    for (const BuildBand& b : r.sheet.bands) {
      if (b.*c.tap) taps.push_back({&b, &*(b.*c.tap)});
    }
    add_field(coil, "taps", list(kTap, taps));
    add_field(n, c.key, std::move(coil));
  }
  return n;
}

std::vector<Member> tap_fields(const PartsReport& r, const BuildBand& b) {
  std::vector<Member> fields;
  for (const CoilOf& c : kCoils) {
    const bool tapped = whole_of(r, c) != nullptr && (b.*c.tap).has_value();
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
         "by the band switch; each band's losses and stresses above take its tap's\n"
         "resistance in place of X/QI\n";
  for (const CoilOf& c : kCoils) {
    const coil::CoilReport* whole = whole_of(r, c);
    if (!whole) {
      out << line("\n  {} not wound: its loss stays X/QI", c.name);
      continue;
    }
    const CoilAsked asked = asked_of(r, c, *whole);
    out << line("\n  {} {} uH: all of it on {} m (F {} MHz), tapped from {}'s end", c.name,
                fig(whole->l_uh), (r.sheet.coils.*c.coil)->band.name, fig(whole->f_mhz), c.hot_end)
        << line("  on a {}", form_text(whole->winding, asked.awg)) << coil_rows(asked, "    ")
        << coil_notes(whole->figures.flags, "    ");
    write_taps(out, r, c);
  }
  out << "  coil A: the band's worst rms current in the coil over its matched loads;\n"
         "  shorted A = coil A M/L_b, the current in the shorted turns\n";
}

}  // namespace pilnet::cli
