// Touchstone files written by scikit-rf (skrf_touchstone.py), with the Python
// that imports it, as CMake found it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pilnet::test {

// Runs `skrf_touchstone.py <args...>` in dir. The reason to skip where no
// Python with scikit-rf was found; empty when the files are written. A run
// that fails is a failure of the calling test.
std::string write_skrf_files(const std::filesystem::path& dir,
                             const std::vector<std::string>& args);

// The lines of a text file, without their line ends.
std::vector<std::string> file_lines(const std::filesystem::path& file);

}  // namespace pilnet::test
