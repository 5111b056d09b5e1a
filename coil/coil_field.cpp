#include "coil/coil_field.hpp"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "coil/wire_impedance.hpp"

namespace pilnet::coil {
namespace {

using Eigen::Index;
using Eigen::MatrixXd;
using Complex = std::complex<double>;

constexpr double kPi = std::numbers::pi;

// Cuts closer than this, in turns, are one.
constexpr double kSameCut = 1e-9;

// Turns a section's rings count: its whole turns and the part left over.
int rings_of(double turns) {
  return std::max(1, static_cast<int>(std::ceil(turns - kSameCut)));
}

double last_ring(double turns) {
  return turns - (rings_of(turns) - 1);
}

Index index(std::size_t i) {
  return static_cast<Index>(i);
}

}  // namespace

CoilField::CoilField(const CoilField& other)
    : sections_(other.sections_), crowding_(other.crowding_) {
  const std::lock_guard<std::mutex> hold(other.memo_lock_);
  inductances_ = other.inductances_;
  potentials_ = other.potentials_;
}

CoilField::CoilField(std::vector<FieldSection> sections) : sections_(std::move(sections)) {
  for (FieldSection& s : sections_) {
    const int rings = rings_of(s.turns);
    s.field->reach(static_cast<int>(std::ceil(s.turns * s.field->segments_per_turn())) + 2);
    crowding_.push_back({ring_crowding(s.field->magnetic(), rings, last_ring(s.turns)),
                         ring_crowding(s.field->electric(), rings, last_ring(s.turns))});
  }
}

CoilField::AtFrequency CoilField::at(double f_mhz) const {
  AtFrequency a;
  a.omega = 2 * kPi * f_mhz * 1e6;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const Winding& w = sections_[i].field->winding();
    const auto kappa =
        crowding_factors(w.wire_mm, f_mhz, sections_[i].field->magnetic().harmonics());
    a.crowding.push_back(crowded_inductance(crowding_[i].magnetic, kappa));
    const double per_turn = std::hypot(kPi * w.diameter_mm, w.pitch_mm) * 1e-3;
    a.internal_per_turn.push_back(internal_impedance_ohm_per_m(w.wire_mm, f_mhz) * per_turn);
  }
  return a;
}

double CoilField::kept(std::map<Pair, double>& memo, bool potential, std::size_t section, double a1,
                       double b1, double a2, double b2) const {
  // Either order is one pair.
  if (std::tie(a2, b2) < std::tie(a1, b1)) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const Pair key{static_cast<double>(section), a1, b1, a2, b2};
  {
    const std::lock_guard<std::mutex> hold(memo_lock_);
    if (const auto found = memo.find(key); found != memo.end()) return found->second;
  }
  // Two threads may integrate the same pair: the result is the same.
  const Helix& h = sections_[section].field->helix();
  const double v =
      potential ? helix_potential(h, a1, b1, a2, b2) : helix_inductance(h, a1, b1, a2, b2);
  const std::lock_guard<std::mutex> hold(memo_lock_);
  memo.emplace(key, v);
  return v;
}

double CoilField::inductance(std::size_t section, double a1, double b1, double a2,
                             double b2) const {
  return kept(inductances_, false, section, a1, b1, a2, b2);
}

double CoilField::potential(std::size_t section, double a1, double b1, double a2, double b2) const {
  return kept(potentials_, true, section, a1, b1, a2, b2);
}

CoilCircuit CoilCircuit::whole(const CoilField& coil) {
  std::vector<Stretch> chain;
  for (std::size_t s = 0; s < coil.sections().size(); ++s) {
    chain.push_back({s, 0, coil.sections()[s].turns});
  }
  return CoilCircuit(coil, chain, chain.size() - 1, Join::None, 0);
}

CoilCircuit CoilCircuit::tapped(const CoilField& coil, const TapPoint& tap) {
  std::vector<Stretch> chain;
  std::size_t terminal = 0;
  for (std::size_t s = 0; s < coil.sections().size(); ++s) {
    const double n = coil.sections()[s].turns;
    if (s == tap.section && tap.turns > kSameCut && tap.turns < n - kSameCut) {
      chain.push_back({s, 0, tap.turns});
      terminal = chain.size() - 1;
      chain.push_back({s, tap.turns, n});
      continue;
    }
    chain.push_back({s, 0, n});
    if (s == tap.section) terminal = chain.size() - 1;
  }
  // A tap at the very start of a section is the end of the one before.
  if (tap.turns <= kSameCut && tap.section > 0) terminal = tap.section - 1;
  if (terminal + 1 == chain.size()) return CoilCircuit(coil, chain, terminal, Join::None, 0);
  return CoilCircuit(coil, chain, terminal, Join::Terminal, tap.short_uh);
}

CoilCircuit CoilCircuit::shorted_loop(const CoilField& coil, const TapPoint& tap) {
  std::vector<Stretch> chain;
  for (std::size_t s = tap.section; s < coil.sections().size(); ++s) {
    const double from = s == tap.section ? tap.turns : 0.0;
    if (coil.sections()[s].turns - from > kSameCut)
      chain.push_back({s, from, coil.sections()[s].turns});
  }
  return CoilCircuit(coil, chain, std::nullopt, Join::Start, tap.short_uh);
}

CoilCircuit::CoilCircuit(const CoilField& coil, const std::vector<Stretch>& chain,
                         std::optional<std::size_t> terminal, Join join, double short_uh)
    : short_h_(short_uh * 1e-6) {
  const auto& sections = coil.sections();
  // Cut each stretch at its section's grid.
  std::vector<std::size_t> stretch_end;  // node after each stretch
  for (const Stretch& st : chain) {
    const double step = sections[st.section].field->step();
    double from = st.from;
    while (st.to - from > kSameCut) {
      double cut = (std::floor(from / step + kSameCut) + 1) * step;
      if (cut > st.to - kSameCut) cut = st.to;
      segments_.push_back({st.section, from, cut});
      from = cut;
    }
    stretch_end.push_back(segments_.size());
  }
  const std::size_t segments = segments_.size();

  // Nodes: 0 ... segments along the chain, the last joined to loop_to's node
  // directly when the short is none.
  std::optional<std::size_t> loop_node;
  if (join == Join::Start) loop_node = 0;
  if (join == Join::Terminal) loop_node = stretch_end[*terminal];
  short_branch_ = loop_node && short_h_ > 0;
  std::vector<std::size_t> node(segments + 1);
  for (std::size_t j = 0; j <= segments; ++j) node[j] = j;
  std::size_t nodes = segments + 1;
  if (loop_node && !short_branch_) {
    node[segments] = *loop_node;
    nodes = segments;
  }
  const std::size_t branches = segments + (short_branch_ ? 1 : 0);
  loops_ = loop_node ? 1 : 0;

  // Partial inductances, the grid's stretches from the winding's table.
  inductance_ = MatrixXd::Zero(index(branches), index(branches));
  const auto on_grid = [&](const Stretch& s, double& k) {
    const double step = sections[s.section].field->step();
    k = std::round(s.from / step);
    return std::abs(s.to - s.from - step) < kSameCut && std::abs(s.from - k * step) < kSameCut;
  };
  for (std::size_t i = 0; i < segments; ++i) {
    for (std::size_t j = i; j < segments; ++j) {
      const Stretch &a = segments_[i], &b = segments_[j];
      if (a.section != b.section) continue;
      const WindingField& f = *sections[a.section].field;
      double ka = 0, kb = 0;
      const double l = on_grid(a, ka) && on_grid(b, kb)
                           ? f.grid_inductance(static_cast<int>(std::abs(kb - ka)))
                           : coil.inductance(a.section, a.from, a.to, b.from, b.to);
      inductance_(index(i), index(j)) = inductance_(index(j), index(i)) = l;
    }
  }

  // The turns' crowding reaches each stretch by the part of its turn it holds.
  for (const Stretch& a : segments_) {
    const double turns = sections[a.section].turns;
    const int rings = rings_of(turns);
    const int ring = std::min(rings - 1, static_cast<int>(std::floor(a.from + kSameCut)));
    ring_.push_back(ring);
    ring_share_.push_back((a.to - a.from) / (ring == rings - 1 ? last_ring(turns) : 1.0));
  }

  // Cells: half of each stretch either side of a node, one cell where both
  // halves lie on one helix; two at the joint of two sections, and at the
  // terminal, whose halves then float to one potential wherever the tap is
  // (a cell held even across a tap on a cut and two cells a hair either side
  // of one would differ).
  // (No node is segments + 1.)
  const std::size_t split = terminal ? stretch_end[*terminal] : segments + 1;
  struct Cell {
    Stretch span;
    std::size_t node;
  };
  std::vector<Cell> cells;
  for (std::size_t j = 0; j <= segments; ++j) {
    const Stretch* before = j > 0 ? &segments_[j - 1] : nullptr;
    const Stretch* after = j < segments ? &segments_[j] : nullptr;
    const auto mid = [](const Stretch& s) { return (s.from + s.to) / 2; };
    if (before && after && before->section == after->section &&
        std::abs(before->to - after->from) < kSameCut && split != j) {
      cells.push_back({{before->section, mid(*before), mid(*after)}, node[j]});
      continue;
    }
    if (before) cells.push_back({{before->section, mid(*before), before->to}, node[j]});
    if (after) cells.push_back({{after->section, after->from, mid(*after)}, node[j]});
  }
  const Index nc = index(cells.size());
  MatrixXd p = MatrixXd::Zero(nc, nc);
  const auto cell_on_grid = [&](const Stretch& s, double& k) {
    const double step = sections[s.section].field->step();
    k = std::round((s.from + s.to) / 2 / step);
    return std::abs(s.to - s.from - step) < kSameCut &&
           std::abs((s.from + s.to) / 2 - k * step) < kSameCut;
  };
  for (Index i = 0; i < nc; ++i) {
    for (Index j = i; j < nc; ++j) {
      const Stretch &a = cells[static_cast<std::size_t>(i)].span,
                    &b = cells[static_cast<std::size_t>(j)].span;
      if (a.section != b.section) continue;
      const WindingField& f = *sections[a.section].field;
      double ka = 0, kb = 0;
      p(i, j) = p(j, i) = cell_on_grid(a, ka) && cell_on_grid(b, kb)
                              ? f.grid_potential(static_cast<int>(std::abs(kb - ka)))
                              : coil.potential(a.section, a.from, a.to, b.from, b.to);
    }
  }
  // The charge's crowding, by the part of each cell's charge in each turn (a
  // cell lies in one turn or two).
  struct Share {
    int ring[2] = {0, 0};
    double part[2] = {0, 0};
  };
  std::vector<Share> share(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Stretch& c = cells[i].span;
    const double turns = sections[c.section].turns;
    const int rings = rings_of(turns);
    int k = 0;
    for (int r = std::max(0, static_cast<int>(std::floor(c.from))); r < rings && k < 2; ++r) {
      const double lo = std::max(c.from, static_cast<double>(r));
      const double hi = std::min(c.to, r == rings - 1 ? turns : r + 1.0);
      if (!(hi > lo)) continue;
      share[i].ring[k] = r;
      share[i].part[k++] = (hi - lo) / (c.to - c.from);
    }
  }
  std::vector<MatrixXd> electric;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const RingCrowding& e = coil.crowding(s).electric;
    electric.push_back(e.uniform - e.screening);
  }
  for (Index i = 0; i < nc; ++i) {
    const Share& si = share[static_cast<std::size_t>(i)];
    const std::size_t sec = cells[static_cast<std::size_t>(i)].span.section;
    for (Index j = 0; j < nc; ++j) {
      if (cells[static_cast<std::size_t>(j)].span.section != sec) continue;
      const Share& sj = share[static_cast<std::size_t>(j)];
      double add = 0;
      for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
          add += si.part[x] * sj.part[y] * electric[sec](si.ring[x], sj.ring[y]);
        }
      }
      p(i, j) += add;
    }
  }

  // Cells of one node hold its charge at one potential: for each second cell
  // of a node, the charge moves between the two until their potentials are
  // equal, which leaves P - P v v^T P / (v^T P v), v = e_1 - e_2, and the
  // node's charge may then be put on either.
  std::vector<Index> first(nodes, -1);
  for (Index i = 0; i < nc; ++i) {
    Index& f = first[cells[static_cast<std::size_t>(i)].node];
    if (f < 0) {
      f = i;
      continue;
    }
    const Eigen::VectorXd pv = p.col(f) - p.col(i);
    p -= pv * pv.transpose() / (pv(f) - pv(i));
  }
  MatrixXd pn(index(nodes), index(nodes));
  for (std::size_t a = 0; a < nodes; ++a) {
    for (std::size_t b = 0; b < nodes; ++b) pn(index(a), index(b)) = p(first[a], first[b]);
  }

  // G^T P G, each branch from node `from` to node `to`.
  std::vector<std::size_t> from(branches), to(branches);
  for (std::size_t i = 0; i < segments; ++i) {
    from[i] = node[i];
    to[i] = node[i + 1];
  }
  if (short_branch_) {
    from[segments] = segments;
    to[segments] = *loop_node;
  }
  charge_.resize(index(branches), index(branches));
  for (std::size_t i = 0; i < branches; ++i) {
    for (std::size_t j = 0; j < branches; ++j) {
      charge_(index(i), index(j)) =
          pn(index(to[i]), index(to[j])) - pn(index(to[i]), index(from[j])) -
          pn(index(from[i]), index(to[j])) + pn(index(from[i]), index(from[j]));
    }
  }

  path_ = Eigen::VectorXd::Zero(index(branches));
  if (terminal) {
    for (std::size_t i = 0; i < stretch_end[*terminal]; ++i) path_(index(i)) = 1;
  }
}

Eigen::MatrixXcd CoilCircuit::branch_impedance(const CoilField::AtFrequency& f) const {
  const Complex jw(0, f.omega);
  Eigen::MatrixXcd z = jw * inductance_.cast<Complex>();
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const Eigen::MatrixXcd& c = f.crowding[segments_[i].section];
    for (std::size_t j = 0; j < segments_.size(); ++j) {
      if (segments_[j].section != segments_[i].section) continue;
      z(index(i), index(j)) += jw * ring_share_[i] * ring_share_[j] * c(ring_[i], ring_[j]);
    }
  }
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const Stretch& s = segments_[i];
    z(index(i), index(i)) += f.internal_per_turn[s.section] * (s.to - s.from);
  }
  if (short_branch_) {
    const Index k = z.rows() - 1;
    z(k, k) += jw * short_h_;
  }
  return z;
}

Complex CoilCircuit::impedance(const CoilField::AtFrequency& f) const {
  return terminals(f).z;
}

CoilCircuit::Terminals CoilCircuit::terminals(const CoilField::AtFrequency& f) const {
  const Complex jw(0, f.omega);
  const Eigen::MatrixXcd zb = branch_impedance(f);
  const Eigen::VectorXcd i0 = path_.cast<Complex>();
  const Eigen::VectorXcd rhs = -jw * (zb * i0);
  const Eigen::MatrixXcd system = jw * zb + charge_.cast<Complex>();
  const Eigen::VectorXcd j = system.partialPivLu().solve(rhs);
  const Eigen::VectorXcd current = i0 + j;
  // The chain's last branch returns to the terminal (or to the short's
  // branch, which is last) where the turns beyond the tap are shorted.
  const bool shorted = loops_ > 0 && path_.size() > 0 && path_(path_.size() - 1) == 0;
  return {i0.dot(zb * current),  // dot conjugates its first argument, which is real
          shorted ? current(current.size() - 1) : Complex(0)};
}

std::vector<Mode> CoilCircuit::modes(const CoilField::AtFrequency& f) const {
  const MatrixXd l = (branch_impedance(f) / Complex(0, f.omega)).real();
  const Eigen::GeneralizedSelfAdjointEigenSolver<MatrixXd> eig(charge_, l);
  const Eigen::VectorXd weight = l * path_;
  std::vector<Mode> out;
  for (Index m = loops_; m < eig.eigenvalues().size(); ++m) {
    const double lambda = eig.eigenvalues()(m);
    if (!(lambda > 0)) continue;
    const double d = eig.eigenvectors().col(m).dot(weight);
    out.push_back({std::sqrt(lambda) / (2 * kPi) * 1e-6, d * d * 1e6});
  }
  return out;
}

}  // namespace pilnet::coil
