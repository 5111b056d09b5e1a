// A coil as it is wound, one section or two in series, with its figures from
// the field model (coil_field.hpp): the apparent inductance and resistance at
// any frequency, whole or tapped, and its resonances.
//
// L1 may be wound as two coils in series, one of tubing at the hot end for
// the high bands and one of wire for the low bands, mounted at right angles;
// their coupling is neglected.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "coil/coil_field.hpp"
#include "coil/solved.hpp"
#include "coil/winding.hpp"

namespace pilnet::coil {

// The field model takes coils of kMinTurns up to this many turns a section:
// its cost grows as the cube of the turns (at 120, some 0.1 s a coil, and
// winding one for an inductance tries several).
inline constexpr double kMaxFieldTurns = 120;

// A resonance that holds less of a coil's inductance than this is not counted
// as the coil's.
inline constexpr double kPoleShare = 0.02;

struct Section {
  Winding winding;
  double turns = 0;
};

// The series impedance a coil presents, R + j 2 pi f L.
struct Apparent {
  double l_uh = 0;
  double r_ohm = 0;
};

// A pole of a coil's impedance: its frequency and the part of the coil's
// low-frequency inductance it holds.
struct Pole {
  double f_mhz = 0;
  double share = 0;
};

// The poles of a circuit's impedance that hold at least kPoleShare of its
// inductance, lowest first, with the inductances as they are at `at`.
std::vector<Pole> poles_of(const CoilCircuit& c, const CoilField::AtFrequency& at);

// R + j 2 pi f L of a circuit at `at`.
Apparent apparent_of(const CoilCircuit& c, const CoilField::AtFrequency& at);

// A wound coil keeps the elements it has integrated, shared by its copies:
// one thread at a time.
class WoundCoil {
 public:
  // The coil of these sections, hot end first: one or two, each sound, of
  // kMinTurns ... kMaxFieldTurns turns. Faults: a winding's own;
  // TurnsOutOfRange (or none given); BeyondFieldModel.
  static Solved<WoundCoil> of(const std::vector<Section>& sections);

  // The coil of `before` (possibly none) with one more section of winding w at
  // its cold end, of the turns that make the whole coil's apparent inductance
  // at f_mhz l_uh, below its self-resonance. Faults: those of `of`;
  // NotPositive for l_uh or f_mhz; NoTurns where even kMinTurns give more;
  // BeyondFieldModel where kMaxFieldTurns give less;
  // NoTurnsBelowSelfResonance where kMinTurns already resonate at or below
  // f_mhz.
  static Solved<WoundCoil> wound(const std::vector<Section>& before, const Winding& w, double l_uh,
                                 double f_mhz);

  const std::vector<Section>& sections() const { return sections_; }
  double turns() const;

  // The apparent series L and R at f_mhz > 0, of the whole coil or of the coil
  // tapped (between its hot end and the tap, the rest shorted; a tap at the
  // hot end itself gives nothing).
  Apparent apparent(double f_mhz) const;
  Apparent apparent(double f_mhz, const TapPoint& tap) const;

  // The poles of the impedance, whole or tapped, that hold at least
  // kPoleShare of the inductance, lowest first, with the inductances as they
  // are at f_mhz.
  std::vector<Pole> poles(double f_mhz) const;
  std::vector<Pole> poles(double f_mhz, const TapPoint& tap) const;

  // The whole coil's self-resonance: its lowest pole, with the inductances
  // taken at the resonance itself.
  double self_resonance_mhz() const;

  // The lowest resonance of a tap's shorted turns alone, both ends joined
  // through the short, with the inductances at `at`: none where nothing is
  // shorted.
  std::optional<double> shorted_loop_mhz(const CoilField::AtFrequency& at,
                                         const TapPoint& tap) const;

  // The inductance of the coil with its current even round the wire and
  // along it, as at low frequency: Nagaoka's sheet less Rosa's corrections
  // for each section (inductance.hpp), the sections uncoupled.
  double low_frequency_uh() const;
  // The wire's resistance to direct current.
  double r_dc_ohm() const;

  const CoilField& field() const { return *field_; }

  // The same coil with a field of its own (its memo copied), for a thread
  // that solves it at length while others solve the original.
  WoundCoil detached() const;

 private:
  WoundCoil(std::vector<Section> sections, std::shared_ptr<const CoilField> field);

  std::vector<Section> sections_;
  // Shared: a wound coil is copied freely, its model built once.
  std::shared_ptr<const CoilField> field_;
};

}  // namespace pilnet::coil
