#include "tests/cli/cli_run.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/run_cli.hpp"
#include "plot/linked_drawing.hpp"

namespace pilnet::cli::test {

CliResult run_pilnet(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"pilnet"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  plot::LinkedDrawing drawing;
  const int code = run_cli(static_cast<int>(argv.size()), argv.data(), out, err, drawing);
  return {code, out.str(), err.str()};
}

std::vector<std::string> reference_inputs() {
  return {"3.5", "400", "2000", "50", "135", "60", "200"};
}

nlohmann::ordered_json design_json_of(const std::vector<std::string>& inputs) {
  std::vector<std::string> args{"design"};
  args.insert(args.end(), inputs.begin(), inputs.end());
  args.push_back("--json");
  const CliResult r = run_pilnet(args);
  EXPECT_EQ(r.code, 0) << r.err;
  return nlohmann::ordered_json::parse(r.out);
}

}  // namespace pilnet::cli::test
