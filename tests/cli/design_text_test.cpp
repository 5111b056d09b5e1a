// The design report as text: units, and what it says when parts of the
// analysis are missing (its width is in command_contract_test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_command.hpp"

namespace pilnet::cli::test {
namespace {

std::string design_text(std::vector<std::string> inputs) {
  inputs.insert(inputs.begin(), "design");
  const pilnet::test::Run r = pilnet::test::run(inputs);
  EXPECT_EQ(r.code, 0) << r.err;
  return r.out;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(DesignText, TheReferenceDesignWithUnits) {
  const std::string text = design_text(pilnet::test::reference_inputs());
  for (const char* part : {"  C1           73.4 pF    tune capacitor", "  EFF          94.5 %",
                           "  Efficiency           94.69 %", "  C2           400.87 V",
                           "  L1           2317.4 V       2.3174 A", "18.987 W",
                           "2:1 bandwidth        from 3.3245 MHz, up to 3.633 MHz"}) {
    EXPECT_TRUE(has(text, part)) << part << " not in\n" << text;
  }
}

TEST(DesignText, SaysWhatIsMissingAndWhy) {
  // The anode load equals the load: the SWR stays below 2 far below F.
  EXPECT_TRUE(has(design_text({"3.5", "25", "50", "50", "90.001", "0.001", "999999.9"}),
                  "2:1 bandwidth        none below 0.35 MHz, up to "));
  const std::string undefined = design_text({"3.5", "0.1", "1e20", "50", "135", "60", "200"});
  EXPECT_TRUE(has(undefined, "  R1            --- ohms"));
  EXPECT_TRUE(has(undefined, "  A result is too large to hold"));
  EXPECT_TRUE(has(undefined, "No network analysis"));
  EXPECT_FALSE(has(undefined, "Anode drive"));
}

}  // namespace
}  // namespace pilnet::cli::test
