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

#include "screens/session.hpp"

namespace pilnet {

void W1(Session& ses);
void W7(Session& ses);
void W23(Session& ses);
void W24(Session& ses);
void W25(Session& ses);

// Clears the top panel and draws its captions (light green), leaving W1 selected
// with text colour 10.
void INPUTDATAWINDOW(Session& ses);

// Clears the results panel and draws its captions, leaving W7 selected.
void OUTPUTDATAWINDOW(Session& ses);

}  // namespace pilnet
