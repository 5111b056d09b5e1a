/*
 * Compares a live tmux pane with tables of expected values; each lookup takes a fresh capture, so
 * the screen must have settled first.
 */
#include "tests/terminal/screen_checks.hpp"

namespace pilnet::e2e {

void expect_rows(const TmuxSession& tmux, std::span<const ExpectedRow> rows) {
  for (const auto& e : rows) EXPECT_EQ(tmux.row(e.row), e.text) << tmux.dump();
}

void expect_looks(const TmuxSession& tmux, std::span<const Look> looks) {
  for (const auto& l : looks) {
    const CellLook cell = tmux.cell(l.column, l.row);
    EXPECT_EQ(pc_text_colour(cell), l.text) << l.what;
    EXPECT_EQ(pc_background(cell), l.background) << l.what;
  }
}

void type_reference_design(const TmuxSession& tmux) {
  // Nothing waits between values: keys sent early queue in the terminal.
  for (const char* value : {"3.5", "400", "2000", "50", "135", "60", "200"}) {
    tmux.type(value);
    tmux.send_keys({"Enter"});
  }
}

}  // namespace pilnet::e2e
