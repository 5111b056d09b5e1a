#include "formats/network_record.hpp"

#include <Eigen/Dense>
#include <cmath>
#include <numbers>

namespace pilnet::formats {
namespace {

using Complex = std::complex<double>;

bool finite(Complex z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag());
}

// The two-port's matrix as written, N_ij.
Eigen::Matrix2cd matrix_of(const RecordLayout& layout, std::span<const Complex> v) {
  Eigen::Matrix2cd m;
  switch (layout.matrix) {
    case MatrixFormat::Lower:  // N11 N21 N22
    case MatrixFormat::Upper:  // N11 N12 N22
      m << v[0], v[1], v[1], v[2];
      break;
    case MatrixFormat::Full:
      if (layout.order == TwoPortOrder::N21N12) {
        m << v[0], v[2], v[1], v[3];
      } else {
        m << v[0], v[1], v[2], v[3];
      }
      break;
  }
  return m;
}

}  // namespace

int pairs_of(const RecordLayout& layout) {
  if (layout.ports == 1) return 1;
  return layout.matrix == MatrixFormat::Full ? 4 : 3;
}

Complex pair_value(DataFormat format, double a, double b) {
  if (format == DataFormat::RI) return {a, b};
  const double magnitude = format == DataFormat::MA ? a : std::pow(10.0, a / 20);
  const double angle = b * std::numbers::pi / 180;
  return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

std::optional<Complex> s11_of(const RecordLayout& layout, std::span<const Complex> values) {
  Complex s11;
  if (layout.parameter == Parameter::S) {
    s11 = values[0];
  } else if (layout.ports == 1) {
    const double r = layout.reference_ohm[0];
    const bool z = layout.parameter == Parameter::Z;
    const Complex n = layout.normalised ? values[0] : (z ? values[0] / r : values[0] * r);
    s11 = z ? (n - 1.0) / (n + 1.0) : (1.0 - n) / (1.0 + n);
  } else {
    Eigen::Matrix2cd n = matrix_of(layout, values);
    if (!layout.normalised) {
      for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
          const double root = std::sqrt(layout.reference_ohm[static_cast<std::size_t>(i)] *
                                        layout.reference_ohm[static_cast<std::size_t>(j)]);
          n(i, j) = layout.parameter == Parameter::Z ? n(i, j) / root : n(i, j) * root;
        }
      }
    }
    const Eigen::Matrix2cd identity = Eigen::Matrix2cd::Identity();
    // With y = z^-1, (z - I)(z + I)^-1 = (I - y)(I + y)^-1.
    const Eigen::Matrix2cd s = layout.parameter == Parameter::Z
                                   ? Eigen::Matrix2cd((n - identity) * (n + identity).inverse())
                                   : Eigen::Matrix2cd((identity - n) * (identity + n).inverse());
    s11 = s(0, 0);
  }
  if (!finite(s11)) return std::nullopt;
  return s11;
}

}  // namespace pilnet::formats
