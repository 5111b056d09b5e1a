// The Touchstone reader's contract on any bytes, checked by its fuzz target and
// by the corpus test of the ordinary build on every seed: the text is read as
// a .s1p, a .s2p and a .ts would be, and each time it is either read or
// refused with a reason.
//
// Read: at least one point; frequencies finite, not negative and increasing;
// every S11 finite; the reference finite and positive; one or two ports; each
// point's line within the file, the lines increasing. Refused: a problem with
// words, a line within the file (0 only for the file as a whole), a quoted
// word of at most kMaxQuotedWord bytes. Reading must not throw.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/touchstone_reader.hpp"

namespace pilnet::test {

// Each reading of the text: what broke the contract, or empty.
std::string touchstone_breach(std::string_view text);

// The one reading, for ports_from_name as a file's name would give them.
std::string touchstone_breach(std::string_view text, std::optional<int> ports_from_name);

}  // namespace pilnet::test
