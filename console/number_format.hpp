// Writing a real with a field width and a number of decimals.
#pragma once

#include <string>

namespace pilnet {

// The text a real is written as: blanks up to the width, then "-" for any
// negative value (also one that rounds to zero: -0.04 with one decimal is
// "-0.0"; a negative zero is not negative), the integer digits ("0" when the
// rounded magnitude is below 1) and, when decimals > 0, a point and exactly that
// many decimals; no point when decimals is 0 or less.
//
// The magnitude is first taken to 18 significant digits, to nearest (an exact
// tie at the 19th digit goes to the even 18th digit). Then, if the first digit
// after the last decimal shown is 5 or more, the last decimal goes up by one
// (the carry may add an integer digit); otherwise the rest is cut. Positions
// past the 18th significant digit show 0.
//
// When the 18-digit magnitude is 10^36 or more, the scientific form is used
// instead, whatever the decimals: a blank or "-", one digit, ".", 17 digits,
// "E+" and four exponent digits, right-aligned in the width.
//
// A text longer than the width is returned whole; a width of 0 or less adds no
// blanks. A NaN (an undefined value), and an infinity, is "---" right-aligned in
// the width. The text does not depend on the locale.
std::string format_real(long double value, int width, int decimals);

}  // namespace pilnet
