// The coils of a build sheet as a band switch uses them, from the field model
// of the coil (coil/field_tap.hpp): each inductor wound once and tapped for
// every band n turns from its hot end (C1's end for L1, C2's end for L2), the
// turns beyond the tap shorted to its cold end by the band switch.
//
// A coil of one section is wound for the largest inductance of the bands, so
// that its apparent inductance at that band's centre is the band's, and that
// band uses all of it. A coil may be wound in two sections in series, as
// builders wind L1: tubing at the hot end for the high bands, wire at the
// cold end for the low ones, the two at right angles with their coupling
// neglected. The hot end's section serves 20 m and up and is wound for the
// largest inductance of those bands (of 60 to 30 m where none of them is
// chosen); the cold end's serves 160 and 80 m and is wound, after the hot
// end's, for the largest inductance of the rest; 60 to 30 m take the
// section whose tap at the quarter turn gives the band's inductance the
// nearer.
//
// Each band's tap gives the band's inductance at its centre, so the band's L1
// and L2 stay as designed; its loss in the ladder (winding_loss.hpp) is the
// tapped coil's apparent resistance, exact at the band's edges and centre
// and, where the sheet reckons harmonics, at harmonics 2 to
// kHighestHarmonic of its centre. The coil's resonances stay out of the
// ladder; the tap is flagged where one lies near the band or a harmonic.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "analysis/build_band.hpp"
#include "coil/apparent_coil.hpp"
#include "coil/solved.hpp"
#include "coil/wound_coil.hpp"

namespace pilnet::analysis {

// Which section of a coil in two serves a band.
enum class SectionFor {
  Hot,     // 20 m and up
  Cold,    // 160 and 80 m
  Either,  // 60 to 30 m: the one whose tap comes nearer the band's inductance
};
SectionFor section_for(const Band& b);

// A section of a sheet's coil as wound: its winding and turns, and the band it
// was wound for (the coil up to the section's end gives that band's
// inductance at the band's centre).
struct SheetSection {
  coil::Section section;
  Band band;
  double l_uh = 0;
};

// Why a sheet's coil is not wound: the section (0 the hot end's) and, where
// it has a band, the band and its inductance with the coil layer's fault;
// without a band, no band chosen is one the section serves.
struct UnwoundSection {
  std::size_t section = 0;
  std::optional<Band> band;
  double l_uh = 0;
  coil::Fault fault = coil::Fault::NotPositive;
};

// One coil, wound for the bands that have a network.
struct TappedCoil {
  Band band;        // the band of the largest inductance, which uses the whole coil
  double l_uh = 0;  // its inductance
  std::vector<SheetSection> sections;  // hot end first; empty where not wound
  // The coil wound, and its figures at that band's centre; none where it
  // could not be wound (then the bands keep X/QI).
  std::optional<coil::WoundCoil> coil;
  coil::ApparentFigures figures;
  std::optional<UnwoundSection> unwound;
  // The bands with a network that no tap in any section gives their
  // inductance: they keep X/QI.
  std::vector<Band> untapped;
};

struct TappedCoils {
  // Each where its winding is given and a band has a network.
  std::optional<TappedCoil> l1, l2;
};

// The coils of o wound for the bands (designed, not yet retuned); each band
// with a network gets its taps, and its network their resistances.
TappedCoils tap_coils(std::span<BuildBand> bands, const BuildOptions& o);

}  // namespace pilnet::analysis
