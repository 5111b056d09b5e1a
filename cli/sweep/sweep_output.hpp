// A sweep's rows by one table: f_mhz, r_ohm, x_ohm, z_ohm, angle_deg and
// swr, as an aligned table, as CSV, or as JSON {pilnet, schema, inputs (the
// seven, from_mhz, to_mhz, points, load_file with a load file), points}. A value that is not finite
// (an infinite SWR where the network absorbs nothing) is no value in every format: "---" in the
// table, an empty CSV cell, null in JSON.
#pragma once

#include <ostream>
#include <string>

#include "analysis/sweep.hpp"

namespace pilnet::cli {

enum class SweepFormat { Table, Csv, Json };

// load_file names the file of the load measured in place of R3, where one was
// given: an input of the JSON.
void write_sweep(std::ostream& out, const analysis::DesignSweep& sweep, SweepFormat format,
                 const std::string& load_file = {});

}  // namespace pilnet::cli
