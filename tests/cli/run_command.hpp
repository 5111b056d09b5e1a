// Runs the command line in-process, as main does with arguments, and reads
// what it wrote: the one helper of every command-line test.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pilnet::test {

struct Run {
  int code;
  std::string out, err;
};

// argv[0] is "pilnet"; args follow it.
Run run(const std::vector<std::string>& args);

// The seven inputs of the reference design: 3.5 400 2000 50 135 60 200.
std::vector<std::string> reference_inputs();

// Runs args and expects a usage error: exit 2, nothing on standard output,
// one line on standard error starting "pilnet: ". Returns that line.
std::string expect_usage_error(const std::vector<std::string>& args);

// args with --json: the run must succeed with nothing on standard error.
// Returns the JSON it wrote.
nlohmann::ordered_json json_of(const std::vector<std::string>& args);

// `design <inputs> --json`, parsed; the run must succeed, notes on the
// limits allowed.
nlohmann::ordered_json design_json_of(const std::vector<std::string>& inputs);

// The arguments a followed by b.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b);

// The keys of a JSON object in their order.
std::vector<std::string> keys_of(const nlohmann::ordered_json& j);

// The lines of a text, without their newlines.
std::vector<std::string> lines_of(const std::string& text);

// The cells of a CSV line, split at every comma (the program quotes none).
std::vector<std::string> cells_of(const std::string& line);

}  // namespace pilnet::test
