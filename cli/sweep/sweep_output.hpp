// A sweep's rows by one table: f_mhz, r_ohm, x_ohm, z_ohm, angle_deg and
// swr, as an aligned table, as CSV, or as JSON {pilnet, schema, inputs,
// points}. A value that is not finite (an infinite SWR where the network
// absorbs nothing) is no value in every format: "---" in the table, an empty
// CSV cell, null in JSON.
#pragma once

#include <ostream>

#include "analysis/sweep.hpp"

namespace pilnet::cli {

enum class SweepFormat { Table, Csv, Json };

void write_sweep(std::ostream& out, const analysis::DesignSweep& sweep, SweepFormat format);

}  // namespace pilnet::cli
