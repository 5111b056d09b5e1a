// One frequency's network data, as its pairs of numbers, turned into the
// reflection at port 1.
#pragma once

#include <complex>
#include <optional>
#include <span>
#include <vector>

#include "formats/touchstone_reader.hpp"

namespace pilnet::formats {

// How the pairs of a two-port's record are laid out.
enum class TwoPortOrder {
  N21N12,  // N11 N21 N12 N22: version 1, and [Two-Port Data Order] 21_12
  N12N21,  // N11 N12 N21 N22: [Two-Port Data Order] 12_21
};
enum class MatrixFormat {
  Full,
  Lower,  // N11 N21 N22, the matrix symmetric
  Upper,  // N11 N12 N22
};

struct RecordLayout {
  int ports = 1;  // 1 or 2
  TwoPortOrder order = TwoPortOrder::N21N12;
  MatrixFormat matrix = MatrixFormat::Full;
  Parameter parameter = Parameter::S;
  DataFormat format = DataFormat::MA;
  // Version 1 writes Y and Z normalised to the reference; version 2 in
  // siemens and ohms.
  bool normalised = true;
  std::vector<double> reference_ohm;  // one per port
};

// The pairs a record holds after its frequency.
int pairs_of(const RecordLayout& layout);

// A pair as written: RI is the real and imaginary part; MA the magnitude and
// the angle in degrees; DB 20 log10 of the magnitude and the angle.
std::complex<double> pair_value(DataFormat format, double a, double b);

// S11 against port 1's reference, from the pair_value of each pair in the
// file's order: S as it is; Z and Y of a one-port through
// S = (z - 1) / (z + 1) and S = (1 - y) / (1 + y), normalised; those of a
// two-port through the matrix, S = (z - I)(z + I)^-1, z_ij = Z_ij /
// sqrt(R_i R_j) (Y as its inverse). None where that is not finite.
std::optional<std::complex<double>> s11_of(const RecordLayout& layout,
                                           std::span<const std::complex<double>> values);

}  // namespace pilnet::formats
