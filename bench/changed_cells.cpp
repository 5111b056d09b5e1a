// What a step key strictly needs to send to a terminal: runs the program
// in-process on the reference design, and for each key given on the command
// line compares the picture before and after it. The least a terminal update
// can send is, for each run of changed cells, a cursor move and the cells, a
// colour change where the colours differ from the last ones sent, and the final
// cursor move; short gaps inside a row may be rewritten instead of jumped.
//
// Usage: changed_cells KEYS [FIRST]   (for example: changed_cells 2143658709)
// FIRST, typed on the design menu before KEYS, opens another screen: "y" for
// the tune-up screen.
// Prints one line per key: key, changed cells, runs, least bytes. Keys that
// end the program (Q, or B then Q) stop the list with a message and exit code 1.
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "console/scripted_terminal.hpp"

namespace pilnet {
namespace {

// Keeps every picture presented, one per key awaited.
class RecordingTerminal : public ScriptedTerminal {
 public:
  using ScriptedTerminal::ScriptedTerminal;
  void present(const Screen& screen) override {
    ScriptedTerminal::present(screen);
    pictures.push_back(screen);
  }
  std::vector<Screen> pictures;
};

int digits(int n) {
  return n >= 10 ? 2 : 1;
}
int move_cost(int column, int row) {
  return 4 + digits(row) + digits(column);
}  // ESC [ r ; c H
constexpr int kColourCost = 8;  // ESC [ 3x ; 4x m, or 9x for bright text

struct Need {
  int cells = 0, runs = 0, bytes = 0;
};

Need least_update(const Screen& before, const Screen& after) {
  Need need;
  Cell last_colours{0, 255, 255};
  for (int r = 1; r <= Screen::kRows; ++r) {
    int c = 1;
    int row_end = 0;  // column after the last cell sent on this row
    while (c <= Screen::kColumns) {
      if (before.at(c, r) == after.at(c, r)) {
        ++c;
        continue;
      }
      int end = c;
      while (end <= Screen::kColumns && !(before.at(end, r) == after.at(end, r))) ++end;
      const int gap = row_end > 0 ? c - row_end : 0;
      if (row_end > 0 && gap <= move_cost(c, r)) {
        need.bytes += gap;  // rewrite the unchanged cells in between
      } else {
        need.bytes += move_cost(c, r);
        ++need.runs;
      }
      for (int i = c; i < end; ++i) {
        const Cell& cell = after.at(i, r);
        if (cell.fg != last_colours.fg || cell.bg != last_colours.bg) {
          need.bytes += kColourCost;
          last_colours = cell;
        }
        ++need.bytes;
        ++need.cells;
      }
      row_end = end;
      c = end;
    }
  }
  need.bytes += move_cost(after.cursor_column(), after.cursor_row());
  return need;
}

}  // namespace
}  // namespace pilnet

int main(int argc, char** argv) {
  using namespace pilnet;
  if (argc != 2 && argc != 3) {
    std::fputs("usage: changed_cells KEYS [FIRST]\n", stderr);
    return 2;
  }
  const std::string keys = argv[1];
  const std::string first_keys = argc == 3 ? argv[2] : "";
  const std::string design = "e3.5\r400\r2000\r50\r135\r60\r200\r";
  RecordingTerminal terminal(design + first_keys + keys);
  Console con(terminal);
  DesignState state;
  bool ended = true;
  try {
    run_program(con, state);
  } catch (const ScriptExhausted&) {
    ended = false;
  }
  // One picture is presented before each key is read, and one more when the
  // keys run out with the program still waiting. A program that ended read
  // fewer keys than it was given.
  const std::size_t before_keys = design.size() + first_keys.size();
  const std::size_t pictures = terminal.pictures.size();
  if (ended && pictures <= before_keys) {
    std::fputs("changed_cells: the program ended before the first key\n", stderr);
    return 1;
  }
  const std::size_t compared = ended ? pictures - before_keys - 1 : keys.size();
  for (std::size_t i = 0; i < compared; ++i) {
    const Need need =
        least_update(terminal.pictures[before_keys + i], terminal.pictures[before_keys + i + 1]);
    std::printf("%c %d %d %d\n", keys[i], need.cells, need.runs, need.bytes);
  }
  if (ended) {
    std::fprintf(stderr, "changed_cells: the program ended after key %zu\n", compared + 1);
    return 1;
  }
  return 0;
}
