// A test with a directory of its own for the files a command reads.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/ngspice/ngspice_run.hpp"

namespace pilnet::test {

class FileFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

  // The text as a file of the directory; its path.
  std::string file(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir_.path() / name;
    std::ofstream(path) << text;
    return path.string();
  }

  TemporaryDirectory dir_;
};

}  // namespace pilnet::test
