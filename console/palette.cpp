#include "console/palette.hpp"

#include <array>

namespace pilnet {
namespace {

// PC colour 0-7 (black, blue, green, cyan, red, magenta, brown, light grey) to
// the ANSI number of the same colour.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kLightGrey = 7;

}  // namespace

ColourDepth colour_depth(int colours, int colour_pairs) {
  if (colours >= 16 && colour_pairs >= colour_pairs_needed(ColourDepth::Sixteen)) {
    return ColourDepth::Sixteen;
  }
  if (colours >= 8 && colour_pairs >= colour_pairs_needed(ColourDepth::Eight)) {
    return ColourDepth::Eight;
  }
  return ColourDepth::Monochrome;
}

TerminalColour text_colour(int pc_colour, ColourDepth depth) {
  const int base = kAnsiOfPc[pc_colour & 7];
  const bool bright = (pc_colour & 8) != 0;
  switch (depth) {
    case ColourDepth::Sixteen:
      return {bright ? base + 8 : base, false};
    case ColourDepth::Eight:
      return {base, bright};
    case ColourDepth::Monochrome:
      break;
  }
  return {kLightGrey, bright};
}

int background_colour(int pc_colour) {
  return kAnsiOfPc[pc_colour & 7];
}

int colour_pair(int pc_text, int pc_background, ColourDepth depth) {
  if (depth == ColourDepth::Monochrome) return 0;
  const int colours = depth == ColourDepth::Sixteen ? 16 : 8;
  // Flipping the low three bits of the text colour puts light grey (7) at 0.
  const int text = text_colour(pc_text, depth).colour ^ kLightGrey;
  return background_colour(pc_background) * colours + text;
}

int colour_pairs_needed(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::Sixteen:
      return 16 * 8;
    case ColourDepth::Eight:
      return 8 * 8;
    case ColourDepth::Monochrome:
      break;
  }
  return 1;
}

}  // namespace pilnet
