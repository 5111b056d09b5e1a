// Running the circuit simulator in the tests: ngspice in batch mode on a
// netlist in a fresh directory of the test's own, with no shell.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace pilnet::test {

// The executable of that name in a directory of PATH, if any.
std::optional<std::filesystem::path> find_on_path(const std::string& name);

// A fresh directory of our own, removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  // Empty when it could not be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes netlist to network.cir in dir and runs `ngspice -b -n network.cir`
// there, its output going to ngspice.log. Returns an empty string when it ran
// and exited 0, otherwise what went wrong with the log.
std::string run_ngspice(const std::filesystem::path& ngspice, const std::filesystem::path& dir,
                        const std::string& netlist);

// A test that runs ngspice, skipped with its reason where ngspice is missing.
class NgspiceTest : public testing::Test {
 protected:
  void SetUp() override;
  // Runs the netlist (see run_ngspice), failing the test when ngspice fails;
  // true when it ran. Its files are in dir().
  bool simulate(const std::string& netlist);
  const std::filesystem::path& dir() const { return directory_.path(); }

 private:
  std::optional<std::filesystem::path> ngspice_;
  TemporaryDirectory directory_;
};

// A number with every digit a long double holds.
std::string spice_number(long double x);

}  // namespace pilnet::test
