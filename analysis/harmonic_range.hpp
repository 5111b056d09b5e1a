// The harmonics of F the analyses report and judge: 2 to kHighestHarmonic.
#pragma once

namespace pilnet::analysis {

inline constexpr int kHighestHarmonic = 5;

}  // namespace pilnet::analysis
