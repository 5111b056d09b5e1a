// The field model of a wound coil: one section, or two in series, each a
// helix of round copper wire in free space, small against the wavelength.
//
// The coil is a circuit of partial elements (the PEEC method, A. E. Ruehli,
// IEEE Trans. MTT 22, 1974): its wire is cut into stretches, each carrying
// one current, with the partial inductances between every pair
// (helix_kernel.hpp); the charge sits on cells centred on the cuts, with
// their coefficients of potential; each stretch has the wire's internal
// impedance. The cross-section model (ring_crowding.hpp) adds, turn by turn,
// what the current and the charge crowding round the wire change, and the
// loss of the crowded current. With branch currents I, the charge the
// currents leave at the cuts, jw q = G I, and the potentials P q:
//   (jw Z_b + G^T P G) J = -jw Z_b I_0,   Z = I_0^T Z_b (I_0 + J),
// I_0 the terminal current along the turns it flows through, J the rest.
// Without loss (Z_b = jw L) the same circuit's modes are those of
//   G^T P G x = w^2 L x,   x^T L x = 1,
// and the apparent inductance is sum_m d_m^2 / (1 - w^2 / w_m^2), d_m =
// x_m^T L I_0: a pole at each mode that the terminal current reaches, holding
// d_m^2 of the low-frequency inductance.
//
// The two sections of a coil are mounted at right angles: neither their
// mutual inductance nor their capacitance to each other is counted.
#pragma once

#include <Eigen/Dense>
#include <array>
#include <complex>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "coil/ring_crowding.hpp"
#include "coil/winding_field.hpp"

namespace pilnet::coil {

// One section of a coil as the field model takes it: its winding, shared with
// every coil wound of it, and its turns.
struct FieldSection {
  std::shared_ptr<WindingField> field;
  double turns = 0;
};

// Where a coil is tapped: `turns` from the hot end of section `section` (0 the
// hot end's), the turns beyond it shorted to the coil's cold end through a
// short of `short_uh`.
struct TapPoint {
  std::size_t section = 0;
  double turns = 0;
  double short_uh = 0;
};

class CoilField {
 public:
  // Sections hot end first, each of kMinTurns turns or more.
  explicit CoilField(std::vector<FieldSection> sections);
  // The same field with a memo of its own, begun with the other's.
  CoilField(const CoilField& other);
  CoilField& operator=(const CoilField&) = delete;

  const std::vector<FieldSection>& sections() const { return sections_; }

  // A frequency's share of the figures, which every tap at it uses.
  struct AtFrequency {
    double omega = 0;
    std::vector<Eigen::MatrixXcd> crowding;               // per section, H
    std::vector<std::complex<double>> internal_per_turn;  // the wire's, ohms a turn
  };
  AtFrequency at(double f_mhz) const;

  struct SectionCrowding {
    RingCrowding magnetic, electric;
  };
  const SectionCrowding& crowding(std::size_t section) const { return crowding_[section]; }

  // L and P between two stretches of a section (turns from its hot end), off
  // the winding's grid: the stretches at the coil's ends recur in every
  // circuit of the coil, so each pair is integrated once.
  double inductance(std::size_t section, double a1, double b1, double a2, double b2) const;
  double potential(std::size_t section, double a1, double b1, double a2, double b2) const;

 private:
  using Pair = std::array<double, 5>;
  double kept(std::map<Pair, double>& memo, bool potential, std::size_t section, double a1,
              double b1, double a2, double b2) const;

  std::vector<FieldSection> sections_;
  std::vector<SectionCrowding> crowding_;
  // A field may be read from several threads at once: they share the memo
  // under its lock and integrate outside it. Threads that each seek many
  // taps take a copy each (WoundCoil::detached) rather than wait on the lock.
  mutable std::mutex memo_lock_;
  mutable std::map<Pair, double> inductances_, potentials_;
};

// A mode of a coil's circuit: its frequency and, where the circuit has
// terminals, the share d_m^2 of the apparent inductance its pole holds.
struct Mode {
  double f_mhz = 0;
  double residue_uh = 0;
};

// A coil's circuit: the whole coil between its ends, the coil tapped (between
// the hot end and the tap), or a tap's shorted turns alone as a closed loop.
class CoilCircuit {
 public:
  static CoilCircuit whole(const CoilField& coil);
  static CoilCircuit tapped(const CoilField& coil, const TapPoint& tap);
  static CoilCircuit shorted_loop(const CoilField& coil, const TapPoint& tap);

  // Z between the terminals at a frequency of the coil's.
  std::complex<double> impedance(const CoilField::AtFrequency& f) const;

  // Z, and for 1 A into the terminals the current through the short (where
  // the turns beyond a tap return to it: the current the band switch
  // carries), 0 where nothing is shorted.
  struct Terminals {
    std::complex<double> z;
    std::complex<double> short_current;
  };
  Terminals terminals(const CoilField::AtFrequency& f) const;
  // The modes, with the inductances as they are at f, lowest first; for a
  // closed loop, its residues are 0.
  std::vector<Mode> modes(const CoilField::AtFrequency& f) const;

 private:
  struct Stretch {
    std::size_t section = 0;
    double from = 0, to = 0;  // turns from the section's hot end
  };
  // What the chain's last node is joined to through the short.
  enum class Join { None, Terminal, Start };
  // The chain of stretches from its first node; the terminal, if any, is the
  // node after stretch `terminal`.
  CoilCircuit(const CoilField& coil, const std::vector<Stretch>& chain,
              std::optional<std::size_t> terminal, Join join, double short_uh);

  Eigen::MatrixXcd branch_impedance(const CoilField::AtFrequency& f) const;

  std::vector<Stretch> segments_;
  int loops_ = 0;
  Eigen::MatrixXd inductance_;  // the helix model's, without the short
  Eigen::MatrixXd charge_;      // G^T P G
  // Each segment's turn and the part of it the segment holds.
  std::vector<int> ring_;
  std::vector<double> ring_share_;
  Eigen::VectorXd path_;  // I_0
  double short_h_ = 0;
  bool short_branch_ = false;
};

}  // namespace pilnet::coil
