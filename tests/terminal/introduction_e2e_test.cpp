// The introduction and the notes pages in a real terminal: the diagram's wires
// as the locale can show them, and the way through both notes pages and back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/terminal/tmux_session.hpp"

namespace pilnet {
namespace {

using e2e::TmuxSession;

constexpr std::string_view kBanner =
    " pilnet: designing and tuning the Pi-L output network of an RF power amplifier";
constexpr std::string_view kIntroMenu = " E(nter data now),  M(ore notes),  Q(uit program) ....";
constexpr std::string_view kNotes1Menu = " M(ore notes),  Q(uit program) ....";
constexpr std::string_view kNotes2Menu =
    " E(nter data now),  B(ack to introduction),  Q(uit program) ....";

struct LocaleCase {
  const char* name;
  const char* locale;
  const char* half_block;  // how the terminal shows code page 437 character 221
  friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.locale; }
};

class IntroductionInTmux : public ::testing::TestWithParam<LocaleCase> {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  }

  // Trailing blanks are not part of a captured row.
  static bool wait_for_menu(const TmuxSession& tmux, std::string_view menu) {
    return tmux.wait_until([&] { return tmux.row(25) == menu; });
  }

  static void expect_diagram(const TmuxSession& tmux, const std::string& block) {
    const std::string pad(25, ' ');
    const std::string wire = pad + block + std::string(16, ' ') + block;
    EXPECT_EQ(tmux.row(5),
              "    From Amplifier o-----o-----UUUUUU-----o-----UUUUUU-----o To External Load")
        << tmux.dump();
    EXPECT_EQ(tmux.row(6), pad + block + "       L1       " + block + "       L2") << tmux.dump();
    EXPECT_EQ(tmux.row(7), wire) << tmux.dump();
    EXPECT_EQ(tmux.row(8), " Input Z --->        C1 === Tune      C2 === Load") << tmux.dump();
    EXPECT_EQ(tmux.row(9), wire) << tmux.dump();
    EXPECT_EQ(tmux.row(10), wire) << tmux.dump();
    const e2e::CellLook wire_cell = tmux.cell(43, 9);
    EXPECT_EQ(wire_cell.glyph, block);
    EXPECT_EQ(e2e::pc_text_colour(wire_cell), 10);  // light green
    EXPECT_EQ(e2e::pc_background(wire_cell), 0);    // on black
  }
};

TEST_P(IntroductionInTmux, ShowsTheDiagramAndLeadsThroughTheNotesAndBack) {
  e2e::PaneOptions options;
  options.locale = GetParam().locale;
  const TmuxSession tmux(e2e::shell_quote(PILNET_BINARY) + "; echo exit=$?; exec sleep 3600",
                         options);
  ASSERT_TRUE(wait_for_menu(tmux, kIntroMenu)) << tmux.dump();
  EXPECT_EQ(tmux.row(1), kBanner);
  expect_diagram(tmux, GetParam().half_block);

  // Both notes pages paint over rows 1 to 24: no banner, no diagram.
  tmux.send_keys({"m"});
  ASSERT_TRUE(wait_for_menu(tmux, kNotes1Menu)) << tmux.dump();
  EXPECT_EQ(tmux.row(1), "") << tmux.dump();
  EXPECT_NE(tmux.row(2), "") << tmux.dump();
  EXPECT_EQ(tmux.row(24), "") << tmux.dump();
  tmux.send_keys({"Right"});  // second code 77, the letter M
  ASSERT_TRUE(wait_for_menu(tmux, kNotes2Menu)) << tmux.dump();
  EXPECT_EQ(tmux.row(1), "") << tmux.dump();
  EXPECT_EQ(e2e::pc_text_colour(tmux.cell(2, 2)), 11);  // light cyan

  tmux.send_keys({"B"});
  ASSERT_TRUE(wait_for_menu(tmux, kIntroMenu)) << tmux.dump();
  EXPECT_EQ(tmux.row(1), kBanner) << tmux.dump();
  expect_diagram(tmux, GetParam().half_block);

  tmux.send_keys({"q"});
  EXPECT_TRUE(tmux.wait_for_text("exit=0")) << tmux.dump();
}

INSTANTIATE_TEST_SUITE_P(Locales, IntroductionInTmux,
                         ::testing::Values(LocaleCase{"Utf8", "C.UTF-8", "\u258C"},
                                           LocaleCase{"AsciiOnly", "C", "|"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pilnet
