// Numbers for a script, in JSON and CSV: full precision (the shortest text
// that reads back as the same double), no value where there is none, and zero
// always 0, never -0 (figure.hpp's plain()).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace pilnet::cli {

// The number, or null where it is not finite (an infinite SWR, say).
nlohmann::ordered_json json_number(double x);

// The number as a CSV cell; an empty cell where it is not finite.
std::string csv_number(double x);

}  // namespace pilnet::cli
