// The stresses of the four parts, written alike by every command that reports
// them: C1, L1, C2 and L2, each with its peak voltage, rms current and kvar,
// and the coils with the power their loss resistance takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/stress.hpp"
#include "cli/output/table.hpp"

namespace pilnet::cli {

// {c1, l1, c2, l2}, each {v_peak, i_rms_a, kvar}, the coils also loss_w;
// every figure none where there are no stresses.
Node stresses_node(const analysis::Stresses* s);
Node stresses_node(const std::optional<analysis::Stresses>& s);

// The table's heading line; a label column (such as "Band") first when
// label_heading is not empty.
std::string parts_heading(std::string_view label_heading = "");

// The four rows under that heading, the label in its column on the first.
std::string parts_rows(const analysis::Stresses& s, std::string_view label = "",
                       bool labelled = false);

}  // namespace pilnet::cli
