// The report's design part against the design screen itself: the same seven
// numbers typed at the prompts of an in-process session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cli/design/panel_figures.hpp"
#include "screens/results_fields.hpp"
#include "tests/app/session_run.hpp"
#include "tests/cli/run_command.hpp"

namespace pilnet::cli::test {
namespace {

using pilnet::testing::SessionRun;

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A field's text on the screen: its cells, or as many as the report's text
// needs where a value too wide for them ran on to the right.
std::string field_on_screen(const SessionRun& run, const PanelField& f, std::size_t length) {
  return trimmed(run.text(f.column, f.row + 6, std::max(f.width, static_cast<int>(length))));
}

const std::vector<std::vector<std::string>> kDesigns = {
    {"3.5", "400", "2000", "50", "135", "60", "200"},
    {"0.05", "400", "2000", "50", "135", "60", "200"},     // F raised
    {"50", "400", "2000", "50", "135", "60", "200"},       // F lowered
    {"3.5", "400", "2000", "50", "135", "-5", "200"},      // BETA raised: L2 below 0.001 uH
    {"3.5", "0.1", "1e20", "50", "135", "60", "200"},      // R1 too large to hold
    {"3.5", "400", "2000", "50", "175", "60", "40"},       // loss in L1 above the power
    {"3.5", "400", "1.7e38", "50", "135", "60", "200"},    // beyond the range
    {"1.8", "1e5", "3000", "50", "175", "88", "40"},       // wide values
    {"29.7", "1500", "2500", "75", "90", "0", "1e7"},      // THETA, BETA, QI limited
    {"7.1", ".5", "12.5", "300", "120.25", "30", "99.5"},  // small power and volts
};

TEST(DesignScreen, TheReportShowsWhatTheDesignScreenShows) {
  for (const std::vector<std::string>& in : kDesigns) {
    std::string what;
    for (const std::string& v : in) what += v + ' ';
    SCOPED_TRACE(what);
    SessionRun run(pilnet::testing::design_keys(in[0], in[1], in[2], in[3], in[4], in[5], in[6]));
    ASSERT_TRUE(run.waiting());
    const nlohmann::ordered_json j = pilnet::test::design_json_of(in);

    ASSERT_EQ(kPanelFigures.size(), kResultsFields.size());
    for (const PanelFigure& figure : kPanelFigures) {
      const PanelField& f = find_field(kResultsFields, figure.field);
      const std::string key(f.key), value_key(figure.key);
      const std::string reported = j["screen"][key];
      EXPECT_EQ(reported, field_on_screen(run, f, reported.size())) << key;
      const long double shown = f.value(run.state);
      if (shown == shown) {
        EXPECT_EQ(j["values"][value_key], static_cast<double>(shown)) << key;
      } else {
        EXPECT_TRUE(j["values"][value_key].is_null()) << key;
      }
    }
    const std::string explanation = trimmed(run.row(22));
    if (explanation.empty()) {
      EXPECT_TRUE(j["explanation"].is_null());
    } else {
      EXPECT_EQ(j["explanation"], explanation);
    }
    // The inputs as the prompts stored and limited them.
    const std::pair<const char*, Real DesignState::*> inputs[] = {
        {"f_mhz", &DesignState::F},
        {"p_w", &DesignState::P},
        {"v_peak", &DesignState::V},
        {"r3_ohm", &DesignState::R3},
        {"theta_deg", &DesignState::THETA},
        {"beta_deg", &DesignState::BETA},
        {"qi", &DesignState::QI}};
    for (const auto& [key, member] : inputs) {
      EXPECT_EQ(j["inputs"][key], static_cast<double>(static_cast<long double>(run.state.*member)))
          << key;
    }
  }
}

// Undefined component values leave no network to analyse; the L1 loss above
// the power fails only the panel's approximations, and the exact analysis
// still stands.
TEST(DesignScreen, TheNetworkIsAbsentExactlyWhenTheDesignHasNoComponents) {
  const nlohmann::ordered_json undefined =
      pilnet::test::design_json_of({"3.5", "0.1", "1e20", "50", "135", "60", "200"});
  EXPECT_TRUE(undefined["network"].is_null());
  EXPECT_EQ(undefined["screen"]["R1"], "---");
  EXPECT_TRUE(undefined["explanation"].is_string());

  const nlohmann::ordered_json lossy =
      pilnet::test::design_json_of({"3.5", "400", "2000", "50", "175", "60", "40"});
  EXPECT_EQ(lossy["screen"]["EFF"], "---");
  EXPECT_TRUE(lossy["explanation"].is_string());
  ASSERT_TRUE(lossy["network"].is_object());
  const double eff = lossy["network"]["efficiency_percent"];
  EXPECT_GT(eff, 0);
  EXPECT_LT(eff, 100);
}

}  // namespace
}  // namespace pilnet::cli::test
