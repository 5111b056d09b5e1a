// The Touchstone fuzzer's seeds under its contract in the ordinary build, and
// each seed read as its name says: the valid ones read, the others refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "formats/touchstone_reader.hpp"
#include "tests/fuzz/touchstone_contract.hpp"

namespace pilnet {
namespace {

namespace fs = std::filesystem;

TEST(TouchstoneCorpus, EverySeedKeepsTheContractAndReadsAsItsNameSays) {
  int valid = 0, refused = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(PILNET_TOUCHSTONE_CORPUS)) {
    const std::string name = e.path().filename().string();
    SCOPED_TRACE(name);
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(test::touchstone_breach(bytes), "");
    const formats::TouchstoneRead read = formats::read_touchstone_file(e.path().string());
    if (name.starts_with("valid-")) {
      ++valid;
      EXPECT_TRUE(read.ok()) << formats::problem_text(read.error().problem) << " at line "
                             << read.error().line;
    } else {
      ++refused;
      EXPECT_FALSE(read.ok());
    }
  }
  // The fuzzer starts from both kinds.
  EXPECT_GT(valid, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace pilnet
