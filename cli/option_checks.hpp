// Checks of option values that say in words what was wrong.
#pragma once

#include <CLI/Error.hpp>
#include <CLI/Validators.hpp>

namespace pilnet::cli {

// A number (as add_number reads it) from lo to hi inclusive.
CLI::Validator number_from_to(double lo, double hi);

// A number (as add_number reads it) of at least lo.
CLI::Validator number_at_least(double lo);

// A whole number written in decimal digits, from lo to hi inclusive.
CLI::Validator whole_number_from_to(int lo, int hi);

}  // namespace pilnet::cli
