// The top of every command's JSON: the program that wrote it, the number of
// the schema it follows (doc/schema/), and the inputs that shaped it.
#pragma once

#include <string_view>

#include "cli/output/table.hpp"

namespace pilnet::cli {

// Raised when a key changes its meaning or goes; a key added keeps it.
inline constexpr int kSchemaVersion = 1;

// "0.1": the project's version.
std::string_view program_version();

// {"pilnet": ..., "schema": ..., "inputs": inputs}, to which the command adds
// its result's fields.
Node document(Node inputs);

}  // namespace pilnet::cli
