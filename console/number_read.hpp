// Reading a real from the characters of one typed token.
#pragma once

#include <optional>
#include <string_view>

namespace pilnet {

// The characters of a token that take part in the conversion; the rest of a
// longer token is consumed and ignored.
inline constexpr std::size_t kTokenSignificantChars = 64;

// The value of a token: an optional sign, digits with an optional point (at least
// one digit or the point; "." alone is 0), an optional exponent E or e with an
// optional sign and at least one digit, between -4998 and 4998; nothing may follow.
// Only the first kTokenSignificantChars characters count. Nothing when the token is
// not a number or its value is beyond the extended range.
std::optional<long double> parse_real(std::string_view token);

}  // namespace pilnet
