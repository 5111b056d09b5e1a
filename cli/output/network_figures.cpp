#include "cli/output/network_figures.hpp"

#include "analysis/impedance.hpp"

namespace pilnet::cli {
namespace {

struct Impedance {
  analysis::Complex z;
};

constexpr Table<Impedance, 4> kImpedance{{
    {"r_ohm", "ohms", "R", [](const Impedance& i) { return Value(i.z.real()); }},
    {"x_ohm", "ohms", "X", [](const Impedance& i) { return Value(i.z.imag()); }},
    {"z_ohm", "ohms", "|Z|", [](const Impedance& i) { return Value(std::abs(i.z)); }},
    {"angle_deg", "deg", "angle",
     [](const Impedance& i) { return Value(analysis::angle_deg(i.z)); }},
}};

constexpr Table<analysis::BandEdges, 2> kBandEdges{{
    {"min", "MHz", "from", [](const analysis::BandEdges& b) { return Value(b.low_mhz); }},
    {"max", "MHz", "up to", [](const analysis::BandEdges& b) { return Value(b.high_mhz); }},
}};

}  // namespace

Node impedance_node(const analysis::Complex* z) {
  if (z == nullptr) return record(kImpedance, static_cast<const Impedance*>(nullptr));
  const Impedance i{*z};
  return record(kImpedance, &i);
}

Node band_edges_node(const std::optional<analysis::BandEdges>& band) {
  return record(kBandEdges, band);
}

}  // namespace pilnet::cli
