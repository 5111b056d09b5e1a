#include "tests/formats/skrf_files.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/ngspice/ngspice_run.hpp"

namespace pilnet::test {

std::string write_skrf_files(const std::filesystem::path& dir,
                             const std::vector<std::string>& args) {
  const std::string python = PILNET_SKRF_PYTHON;
  if (python.empty()) {
    return "no Python that imports scikit-rf was found (Debian package python3-scikit-rf)";
  }
  std::vector<std::string> words{PILNET_SKRF_SCRIPT};
  words.insert(words.end(), args.begin(), args.end());
  if (run_program(python, dir, words, "skrf.log") != 0) {
    std::string log;
    for (const std::string& line : file_lines(dir / "skrf.log")) log += line + '\n';
    ADD_FAILURE() << "skrf_touchstone.py failed:\n" << log;
  }
  return {};
}

std::vector<std::string> file_lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace pilnet::test
