// Runs the command line in-process, as main does with arguments.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pilnet::cli::test {

struct CliResult {
  int code;
  std::string out, err;
};

// The arguments after the program name.
CliResult run_pilnet(const std::vector<std::string>& args);

// The seven inputs of the reference design, and the same with one replaced.
std::vector<std::string> reference_inputs();

// `design <inputs> --json`, parsed; the run must succeed.
nlohmann::ordered_json design_json_of(const std::vector<std::string>& inputs);

}  // namespace pilnet::cli::test
