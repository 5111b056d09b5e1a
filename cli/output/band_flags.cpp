#include "cli/output/band_flags.hpp"

#include <stdexcept>

#include "cli/output/report_text.hpp"

namespace pilnet::cli {

namespace {

using analysis::BandFlag;

// The width a flag's line keeps within, as every text report does.
constexpr std::size_t kTextColumns = 80;

// "2nd", "3rd", "4th", "5th".
std::string ordinal(int n) {
  return std::to_string(n) + (n == 2 ? "nd" : n == 3 ? "rd" : "th");
}

// The band's figure behind the flag, where it has one.
std::string figure_of(const analysis::BuildBand& b, BandFlag flag, double limit_dbc) {
  switch (flag) {
    case BandFlag::LoadsUnmatched:
      return fmt::format("{} of {} loads", b.unmatched, b.loads);
    case BandFlag::TuneMinBeyondMaxQ:
      return b.q_needed ? "Q " + fig(*b.q_needed) + " needed" : "";
    case BandFlag::AnodeSwingAboveV:
      return b.anode_over_v_pct ? "by " + fig(*b.anode_over_v_pct) + " %" : "";
    case BandFlag::TankLossHigh:
      return b.worst_efficiency_pct ? "worst efficiency " + fig(*b.worst_efficiency_pct) + " %"
                                    : "";
    case BandFlag::HarmonicAboveLimit: {
      std::string above;
      for (const analysis::WorstHarmonic& h :
           b.harmonics ? *b.harmonics : std::vector<analysis::WorstHarmonic>{}) {
        if (!h.dbc || !(*h.dbc > -limit_dbc)) continue;
        above += (above.empty() ? "" : ", ") + ordinal(h.n) + " " + fig(*h.dbc) + " dBc";
      }
      return above;
    }
    default:
      return "";
  }
}

}  // namespace

const FlagText& flag_text(analysis::BandFlag flag) {
  for (const FlagText& t : kBandFlagTexts) {
    if (t.flag == flag) return t;
  }
  throw std::logic_error("a band flag without its text");
}

Value flag_keys(std::span<const analysis::BandFlag> flags) {
  Value::Words keys;
  for (const analysis::BandFlag flag : flags) keys.emplace_back(flag_text(flag).key);
  return keys;
}

std::string flag_line(const analysis::BuildBand& b, BandFlag flag, double limit_dbc) {
  const std::string words = "  ! " + std::string(flag_text(flag).words);
  const std::string figure = figure_of(b, flag, limit_dbc);
  if (figure.empty()) return words + '\n';
  if (words.size() + 2 + figure.size() <= kTextColumns) return words + ": " + figure + '\n';
  return words + ":\n    " + figure + '\n';
}

}  // namespace pilnet::cli
