#include "tests/coil/turn_network.hpp"

#include <cmath>
#include <numbers>

namespace pilnet::test {

double turn_network_inductance_uh(const FilamentFigures& f, int used, double f_mhz) {
  const int turns = static_cast<int>(f.inductance.rows());
  const double w = 2 * std::numbers::pi * f_mhz * 1e6;
  // Nodes 0 ... turns; with a tap, node `turns` is node `used`.
  const int nodes = used == turns ? turns + 1 : turns;
  const auto node = [&](int j) { return j == turns && used != turns ? used : j; };
  Eigen::MatrixXd mean = Eigen::MatrixXd::Zero(turns, nodes), drop = mean;
  for (int n = 0; n < turns; ++n) {
    mean(n, node(n)) += 0.5;
    mean(n, node(n + 1)) += 0.5;
    drop(n, node(n)) += 1;
    drop(n, node(n + 1)) -= 1;
  }
  // Y = j [w A^T C A - B^T L^{-1} B / w], Y V = I: Z = -j e^T M^{-1} e.
  const Eigen::MatrixXd c = f.potential.inverse();
  const Eigen::MatrixXd m =
      w * mean.transpose() * c * mean - drop.transpose() * f.inductance.llt().solve(drop) / w;
  Eigen::VectorXd e = Eigen::VectorXd::Zero(nodes);
  e(0) = 1;
  e(used) -= 1;
  return -e.dot(m.partialPivLu().solve(e)) / w * 1e6;
}

}  // namespace pilnet::test
