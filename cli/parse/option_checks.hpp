// Checks of option values that say in words what was wrong.
#pragma once

#include <optional>
#include <string>

#include "analysis/span.hpp"
#include "cli/parse/command_line.hpp"

namespace pilnet::cli {

// A number (as number_check reads it) from lo to hi inclusive.
Check number_from_to(long double lo, long double hi);

// A number (as number_check reads it) of at least lo.
Check number_at_least(long double lo);

// A number (as number_check reads it) above lo also as the double it is
// computed in: 1e-400 is no length above 0.
Check number_above(double lo);

// A number (as number_check reads it) above lo and at most hi.
Check number_above_to(long double lo, long double hi);

// Two numbers joined by a minus, MIN-MAX, each read as number_check reads a
// number, with 0 <= MIN < MAX. The minus of an exponent belongs to it:
// "1e-1-10" is 0.1 to 10.
Check number_span();

// The span of a text that number_span accepted.
analysis::Span number_span_value(const std::string& text);

// A whole number written in decimal digits, from lo to hi inclusive; a
// leading zero is a zero, not a sign of octal ("010" is ten).
Check whole_number_from_to(int lo, int hi);

// The whole text as a whole number in decimal digits ("010" is ten); none for
// anything else, a sign included, or a number too large for an int.
std::optional<int> decimal_number(const std::string& text);

// The value of a text that whole_number_from_to accepted: the same reader.
int whole_number(const std::string& text);

// Setters for those.
Setter span_into(std::optional<analysis::Span>& span);
Setter whole_number_into(int& n);

}  // namespace pilnet::cli
