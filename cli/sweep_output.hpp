// A sweep's rows as an aligned table, as CSV or as a JSON array; the columns
// are f_mhz, r_ohm, x_ohm, z_ohm, angle_deg and swr.
#pragma once

#include <ostream>
#include <vector>

#include "analysis/sweep.hpp"

namespace pilnet::cli {

enum class SweepFormat { Table, Csv, Json };

void write_sweep(std::ostream& out, const std::vector<analysis::SweepPoint>& rows,
                 SweepFormat format);

}  // namespace pilnet::cli
