// Rows of a result's table written as CSV: the header is the JSON keys of the
// row, a record's as "key.sub", a fixed list's as "key.entry.sub"; a value is
// the shortest text that reads back as the same double (never -0, empty where
// not finite or none), true or false, text (quoted where it must be), or
// words joined by ";" (no key holds a comma or a semicolon).
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "cli/output/table.hpp"

namespace pilnet::cli {

// One value as a cell.
std::string csv_cell(const Value& value);

// The header line of rows shaped as this one, without its line end.
std::string csv_header(const Node& row);

// The row's cells as one line, without its line end.
std::string csv_row(const Node& row);

// The header and every row, each line ended.
void write_csv(std::ostream& out, std::span<const Node> rows);

}  // namespace pilnet::cli
