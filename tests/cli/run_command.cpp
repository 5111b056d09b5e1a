#include "tests/cli/run_command.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/run_cli.hpp"
#include "plot/linked_drawing.hpp"

namespace pilnet::test {

Run run(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"pilnet"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  plot::LinkedDrawing drawing;
  const int code = cli::run_cli(static_cast<int>(argv.size()), argv.data(), out, err, drawing);
  return {code, out.str(), err.str()};
}

std::vector<std::string> reference_inputs() {
  return {"3.5", "400", "2000", "50", "135", "60", "200"};
}

nlohmann::ordered_json design_json_of(const std::vector<std::string>& inputs) {
  const Run r = run(joined(joined({"design"}, inputs), {"--json"}));
  EXPECT_EQ(r.code, 0) << r.err;
  return nlohmann::ordered_json::parse(r.out);
}

std::string expect_usage_error(const std::vector<std::string>& args) {
  SCOPED_TRACE(testing::PrintToString(args));
  const Run r = run(args);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
  EXPECT_TRUE(r.err.starts_with("pilnet: ") && r.err.ends_with("\n")) << r.err;
  return r.err;
}

nlohmann::ordered_json json_of(const std::vector<std::string>& args) {
  const Run r = run(joined(args, {"--json"}));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  return nlohmann::ordered_json::parse(r.out);
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<std::string> keys_of(const nlohmann::ordered_json& j) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  return keys;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::vector<std::string> cells_of(const std::string& line) {
  std::vector<std::string> cells{""};
  for (const char c : line) {
    if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

}  // namespace pilnet::test
