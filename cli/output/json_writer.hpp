// A result's table written as JSON: a record is an object in its table's
// order, a list an array, a value a number (full precision, never -0, null
// where not finite), a string, a boolean or an array of words.
#pragma once

#include <nlohmann/json.hpp>

#include "cli/output/table.hpp"

namespace pilnet::cli {

nlohmann::ordered_json json_of(const Node& node);

}  // namespace pilnet::cli
