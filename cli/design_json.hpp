// The design report as one JSON object, keys in the documented order.
#pragma once

#include <nlohmann/json.hpp>

#include "cli/design_report.hpp"

namespace pilnet::cli {

nlohmann::ordered_json design_json(const DesignReport& r);

}  // namespace pilnet::cli
