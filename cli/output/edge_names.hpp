// The names of a band's edges, by analysis::Edge, as keys and as words.
#pragma once

#include <array>
#include <string_view>

namespace pilnet::cli {

inline constexpr std::array<std::string_view, 3> kEdgeNames{"low", "centre", "high"};

}  // namespace pilnet::cli
