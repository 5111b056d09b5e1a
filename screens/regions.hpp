// The design screen's five bands and the captions of its two panels.
//
//   W1   rows 1-6    top panel: the seven design inputs   15 white on 4 red
//   W7   rows 7-22   results panel                         11 light cyan on 1 blue
//   W23  row 23      first hint line                       3 cyan on 1 blue
//   W24  row 24      second hint line                      3 cyan on 1 blue
//   W25  row 25      prompt and menu line                  10 light green on 4 red
//
// W1 and W7 leave the panel's contents as they are; the one-row regions are
// cleared each time they are selected.
#pragma once

#include <string_view>

#include "screens/session.hpp"

namespace pilnet {

void W1(Session& ses);
void W7(Session& ses);
void W23(Session& ses);
void W24(Session& ses);
void W25(Session& ses);

// The bottom three rows of a screen: two hint lines (cyan on blue) and the
// prompt or menu line (light green on red). The first hint may have a colour of
// its own; an empty hint leaves its row blank.
struct PromptLines {
  std::string_view hint23;
  std::string_view hint24;
  std::string_view prompt;
  int hint23_colour = 3;
};

// Writes the three rows, leaving W25 selected with the cursor after the prompt.
void write_prompt_lines(Session& ses, const PromptLines& lines);

// Clears the top panel and draws its captions (light green), leaving W1 selected
// with text colour 10.
void INPUTDATAWINDOW(Session& ses);

// Clears the results panel and draws its captions, leaving W7 selected.
void OUTPUTDATAWINDOW(Session& ses);

}  // namespace pilnet
