// The format from a file's name, the sizes allowed, and writing the file:
// every failure reported, nothing written when the request is refused.
#include "plot/output.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plot/render.hpp"
#include "tests/ngspice/ngspice_run.hpp"
#include "tests/plot/chart_fixtures.hpp"
#include "tests/plot/picture.hpp"

namespace pilnet::plot {
namespace {

namespace fs = std::filesystem;

TEST(Output, FormatFromTheExtension) {
  struct Case {
    const char* name;
    std::optional<Format> format;
  };
  const Case cases[] = {
      {"sweep.svg", Format::Svg},  {"out/range.png", Format::Png},
      {"BANDS.PDF", Format::Pdf},  {"a.b.Png", Format::Png},
      {"sweep.jpg", std::nullopt}, {"sweep", std::nullopt},
      {"png", std::nullopt},       {"sweep.", std::nullopt},
      {"x.png.txt", std::nullopt}, {"plots.svg/sweep", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(format_of(c.name), c.format);
  }
}

TEST(Output, SizesAllowed) {
  EXPECT_TRUE(size_allowed(kDefaultSize));
  EXPECT_TRUE(size_allowed(kSmallestSize));
  EXPECT_TRUE(size_allowed(kLargestSize));
  for (const Size s : {Size{299, 600}, Size{900, 199}, Size{4097, 600}, Size{900, 4097}, Size{0, 0},
                       Size{-900, 600}}) {
    EXPECT_FALSE(size_allowed(s)) << s.width << "x" << s.height;
    EXPECT_EQ(render(test::stacked_fixture(), Format::Png, s).status, Status::SizeNotAllowed);
  }
}

class FileWriting : public ::testing::Test {
 protected:
  test::TemporaryDirectory dir_;
  fs::path at(const std::string& name) const { return dir_.path() / name; }
};

// A PNG comes out the same byte for byte; an SVG numbers its parts and a PDF
// dates itself, so those are read back instead.
TEST_F(FileWriting, TheFileHoldsThePicture) {
  const Size size{640, 480};
  const auto read = [&](const char* name) {
    std::ifstream in(at(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  for (const char* name : {"c.svg", "c.png", "c.pdf"}) {
    ASSERT_EQ(write_file(test::bars_fixture(), at(name).string(), size).status, Status::Done)
        << name;
  }
  EXPECT_TRUE(read("c.png") == render(test::bars_fixture(), Format::Png, size).bytes);
  const test::SvgRoot svg = test::parse_svg(read("c.svg"));
  EXPECT_EQ(svg.error, "");
  EXPECT_EQ(svg.width, "640px");
  EXPECT_EQ(read("c.pdf").substr(0, 5), "%PDF-");
}

TEST_F(FileWriting, RefusedRequestsWriteNothing) {
  EXPECT_EQ(write_file(test::stacked_fixture(), at("sweep.gif").string()).status,
            Status::UnknownFormat);
  EXPECT_EQ(write_file(test::stacked_fixture(), at("sweep.png").string(), {100, 100}).status,
            Status::SizeNotAllowed);
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(FileWriting, AnUnwritablePathSaysWhy) {
  const FileWrite missing = write_file(test::smith_fixture(), at("no/such/dir/range.svg").string());
  EXPECT_EQ(missing.status, Status::CannotWrite);
  EXPECT_EQ(missing.error, std::errc::no_such_file_or_directory);
  fs::create_directory(at("taken.pdf"));
  const FileWrite taken = write_file(test::smith_fixture(), at("taken.pdf").string());
  EXPECT_EQ(taken.status, Status::CannotWrite);
  EXPECT_EQ(taken.error, std::errc::is_a_directory);
  EXPECT_TRUE(fs::is_directory(at("taken.pdf")));
}

// A full disk shows only when the bytes are written out: the failure is
// reported, and a device (here behind a link) is never removed.
TEST_F(FileWriting, AFullDiskIsReportedAndTheDeviceLeftAlone) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", at("full.png"));
  const FileWrite w = write_file(test::stacked_fixture(), at("full.png").string());
  EXPECT_EQ(w.status, Status::CannotWrite);
  EXPECT_EQ(w.error, std::errc::no_space_on_device);
  EXPECT_TRUE(fs::is_symlink(at("full.png")));
  EXPECT_TRUE(fs::exists("/dev/full"));
}

}  // namespace
}  // namespace pilnet::plot
