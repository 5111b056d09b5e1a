// Part stresses and spans as the range and band commands write them in JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "analysis/span.hpp"
#include "analysis/stress.hpp"

namespace pilnet::cli {

// A number at full precision; null where it is not finite.
nlohmann::ordered_json number_or_null(double x);

// {"C1","L1","C2","L2"}, each {"v_peak","i_rms","kvar"}; null for none.
nlohmann::ordered_json parts_json(const std::optional<analysis::Stresses>& s);

// {"min","max"}, both null for an empty span.
nlohmann::ordered_json span_json(const std::optional<analysis::Span>& span);

}  // namespace pilnet::cli
