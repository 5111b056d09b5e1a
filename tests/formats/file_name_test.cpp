// A file name's extension, as the commands judge the names they are given.
#include "formats/file_name.hpp"

#include <gtest/gtest.h>

namespace pilnet::formats {
namespace {

TEST(FileName, ExtensionAfterTheLastDotOfTheLastPart) {
  struct Case {
    const char* name;
    const char* extension;
  };
  const Case cases[] = {
      {"sweep.svg", "svg"},
      {"out/range.png", "png"},
      {"BANDS.PDF", "pdf"},
      {"a.b.Png", "png"},
      {"x.png.txt", "txt"},
      {"tank.S1P", "s1p"},
      {"sweep", ""},
      {"png", ""},
      {"sweep.", ""},
      {"plots.svg/sweep", ""},
      {"", ""},
      {".svg", "svg"},
  };
  for (const Case& c : cases) EXPECT_EQ(extension_of(c.name), c.extension) << c.name;
}

}  // namespace
}  // namespace pilnet::formats
