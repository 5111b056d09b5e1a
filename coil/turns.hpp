// The turns that wind a given inductance, and the nearest quarter turn a
// builder can count.
#pragma once

#include "coil/solved.hpp"
#include "coil/winding.hpp"

namespace pilnet::coil {

struct Turns {
  double turns = 0;          // exact: inductance_uh(w, turns) is the target
  double turns_quarter = 0;  // the nearest quarter turn, at least kMinTurns
  double l_uh_quarter = 0;   // the inductance of turns_quarter
};

// The nearest multiple of a quarter turn, at least kMinTurns.
double quarter_turns(double turns);

// The turns from kMinTurns to kMaxTurns whose inductance_uh is l_uh, found by
// root finding (root_between) to the last bits. Faults: the winding's
// own, NotPositive for l_uh, NoTurns when l_uh lies outside the inductance of
// kMinTurns ... kMaxTurns at this winding.
Solved<Turns> turns_for(const Winding& w, double l_uh);

}  // namespace pilnet::coil
