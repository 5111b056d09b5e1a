// The drawing module as the program loads it: it draws every chart kind byte
// for byte as the plot layer linked in does, and each way of not having it is
// one line that says which.
#include "plot/drawing_module.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plot/linked_drawing.hpp"
#include "plot/render.hpp"
#include "tests/ngspice/ngspice_run.hpp"
#include "tests/plot/chart_fixtures.hpp"

namespace pilnet::plot {
namespace {

namespace fs = std::filesystem;

const fs::path kModule = PILNET_TEST_MODULE;

// cairo numbers the surfaces of a process in turn and an SVG names its own:
// "surface12" is that count, the same in a process that draws one picture.
std::string without_surface_numbers(std::string bytes) {
  const std::string id = "id=\"surface";
  for (std::size_t at = bytes.find(id); at != std::string::npos; at = bytes.find(id, at + 1)) {
    const std::size_t digits = at + id.size();
    const std::size_t end = bytes.find_first_not_of("0123456789", digits);
    bytes.erase(digits, end - digits);
  }
  return bytes;
}

TEST(DrawingModule, DrawsAsThePlotLayerLinkedIn) {
  DrawingModule module({"/nonexistent/plot.so", kModule}, PILNET_VERSION);
  const DrawingLoad load = module.load();
  ASSERT_NE(load.drawing, nullptr) << load.problem;
  const Drawing& linked = linked_drawing();
  const Size size{640, 480};
  for (const Format format : {Format::Png, Format::Svg}) {
    SCOPED_TRACE(format == Format::Png ? "PNG" : "SVG");
    const auto same = [&](const auto& chart) {
      const Rendering loaded = render(*load.drawing, chart, format, size);
      EXPECT_EQ(loaded.status, Status::Done);
      EXPECT_FALSE(loaded.bytes.empty());
      EXPECT_TRUE(without_surface_numbers(loaded.bytes) ==
                  without_surface_numbers(render(linked, chart, format, size).bytes));
    };
    same(test::stacked_fixture());
    same(test::smith_fixture());
    same(test::bars_fixture());
  }
  EXPECT_EQ(module.load().drawing, load.drawing);
}

TEST(DrawingModule, EachProblemIsOneLine) {
  const test::TemporaryDirectory dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path text = dir.path() / "plot.so";
  std::ofstream(text) << "not a shared object\n";
  struct Case {
    const char* what;
    std::vector<fs::path> paths;
    std::string version;
    std::string problem_start;
  };
  const Case cases[] = {
      {"none where it belongs",
       {dir.path() / "lib/plot.so", dir.path() / "bin/lib/plot.so"},
       PILNET_VERSION,
       "the drawing module is missing (looked for " + (dir.path() / "lib/plot.so").string() +
           " or " + (dir.path() / "bin/lib/plot.so").string() + ")"},
      {"the program's folder unknown", {}, PILNET_VERSION, "the drawing module is missing"},
      {"not a shared object", {text}, PILNET_VERSION, text.string()},
      {"no entry",
       {PILNET_TEST_NO_ENTRY_MODULE},
       PILNET_VERSION,
       PILNET_TEST_NO_ENTRY_MODULE " is not a drawing module of pilnet"},
      {"another pilnet's",
       {kModule},
       "0.0-other",
       kModule.string() + " was built for another pilnet than 0.0-other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawingModule module(c.paths, c.version);
    const DrawingLoad load = module.load();
    EXPECT_EQ(load.drawing, nullptr);
    EXPECT_TRUE(load.problem.starts_with(c.problem_start)) << load.problem;
    EXPECT_EQ(load.problem.find('\n'), std::string::npos) << load.problem;
  }
}

}  // namespace
}  // namespace pilnet::plot
