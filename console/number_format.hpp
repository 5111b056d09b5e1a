// Writing a real with a field width and a number of decimals.
#pragma once

#include <string>

namespace pilnet {

// The text a real is written as: blanks up to the width, then "-" for any
// negative value, the integer digits ("0" below 1) and, when decimals > 0, a
// point and exactly that many decimals. The magnitude is first taken to 18
// significant digits, then rounded half up at the last decimal shown; positions
// past the 18th digit show 0. From 10^36 on, the scientific form is used. A text
// longer than the width is returned whole. A NaN (an undefined value) is "---"
// right-aligned in the width.
std::string format_real(long double value, int width, int decimals);

}  // namespace pilnet
