// The design report as text for a reader, in 80 columns with units.
#pragma once

#include <ostream>

#include "cli/design_report.hpp"

namespace pilnet::cli {

void write_design_text(std::ostream& out, const DesignReport& r);

}  // namespace pilnet::cli
