// One number of a Touchstone file, read strictly: a decimal with an optional
// sign, point and exponent, and nothing else ("nan", "inf", hexadecimal and
// trailing characters are not numbers), independently of the locale.
#pragma once

#include <string_view>
#include <variant>

namespace pilnet::formats {

enum class NumberFault {
  NotANumber,
  NotFinite,  // written as NaN or an infinity, or beyond the range of a double
};

// The value nearest to the decimal; one below the smallest double reads as
// zero of its sign.
std::variant<double, NumberFault> data_number(std::string_view word);

}  // namespace pilnet::formats
