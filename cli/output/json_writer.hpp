// A result's table written as JSON: a record is an object in its table's
// order, a list an array, a value a number (full precision, never -0, null
// where not finite), a string, a boolean or an array of words.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/output/table.hpp"

namespace pilnet::cli {

nlohmann::ordered_json json_of(const Node& node);

// The document as the text a command writes, indented by two, one line end
// after it. A string that is not UTF-8 (a file name as the system gave it)
// has each invalid byte written as U+FFFD, so that the text is always JSON.
std::string json_text(const Node& node);

}  // namespace pilnet::cli
