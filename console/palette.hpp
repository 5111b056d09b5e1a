// How a PC text colour shows on a curses terminal.
//
// Curses numbers its eight base colours in ANSI order (0 black, 1 red, 2 green,
// 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white); the PC has blue and red, and cyan
// and brown, the other way round. PC text colours 8-15 are the bright forms of
// 0-7: a terminal with 16 or more colours shows them as colours 8-15, one with 8
// as the base colour in bold, which such terminals draw bright.
#pragma once

namespace pilnet {

enum class ColourDepth { Monochrome, Eight, Sixteen };

// The depth a terminal with that many colours and colour pairs can show.
ColourDepth colour_depth(int colours, int colour_pairs);

struct TerminalColour {
  int colour;  // curses colour number
  bool bold;   // drawn with the bold attribute to look bright
  friend bool operator==(const TerminalColour&, const TerminalColour&) = default;
};

// PC text colour 0-15.
TerminalColour text_colour(int pc_colour, ColourDepth depth);
// PC background 0-7.
int background_colour(int pc_colour);

// The colour pair that shows a PC text colour on a PC background. The numbers
// run from 0 to colour_pairs_needed(depth) - 1, and pair 0, which curses keeps
// for the default colours, is light grey on black, the PC's own default, so the
// 64 pairs of an 8-colour terminal are enough. Always 0 on a monochrome terminal.
int colour_pair(int pc_text, int pc_background, ColourDepth depth);
int colour_pairs_needed(ColourDepth depth);

}  // namespace pilnet
