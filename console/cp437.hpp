// Code page 437, the PC's character set, which the program writes, and Unicode,
// which terminals show: the table one way for drawing and the other way for
// typed characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pilnet {

// The Unicode character that shows the code's glyph.
char32_t cp437_to_unicode(std::uint8_t code);

// A printable ASCII stand-in for the glyph, for a terminal that cannot show it.
char cp437_ascii_fallback(std::uint8_t code);

// The code of a typed character: ASCII as itself, others the code 128-255 whose
// glyph it is; none when code page 437 has no such character.
std::optional<std::uint8_t> cp437_from_unicode(char32_t ch);

}  // namespace pilnet
