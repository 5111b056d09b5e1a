// The shared reader of the design inputs, for a command that sets the
// frequency itself and takes the other six.
#include "cli/options/design_arguments.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pilnet::cli {
namespace {

TEST(DesignArguments, ACommandThatSetsTheFrequencyTakesSixInputs) {
  CommandLine command("test", "test");
  const DesignArguments inputs(command, DesignArguments::Frequency::SetByCommand);
  command.parse(std::vector<std::string>{"400", "2000", "50", "135", "-5", "200"});
  const OperatingPoint at = inputs.operating_point(50);
  const DesignState& s = at.design;
  EXPECT_EQ(s.F, Real(35));
  EXPECT_EQ(s.P, Real(400));
  EXPECT_EQ(s.BETA, Real(0.001L));
  EXPECT_EQ(s.QI, Real(200));
  // The frequency the command gave is named as a short decimal, the others as typed.
  EXPECT_EQ(inputs.limit_notes(at.limits),
            (std::vector<std::string>{"F 50 lowered to the upper limit 35",
                                      "BETA -5 raised to the lower limit 0.001"}));
}

TEST(DesignArguments, SixInputsAreAllRequired) {
  CommandLine command("test", "test");
  const DesignArguments inputs(command, DesignArguments::Frequency::SetByCommand);
  EXPECT_THROW(command.parse(std::vector<std::string>{"400", "2000", "50", "135", "60"}),
               UsageError);
}

}  // namespace
}  // namespace pilnet::cli
