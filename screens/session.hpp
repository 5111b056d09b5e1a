// What every screen procedure works on: the console, the design state and the
// memory of the panels' fields, all of one run.
#pragma once

#include "console/console.hpp"
#include "model/design_state.hpp"
#include "screens/field_memory.hpp"

namespace pilnet {

struct Session {
  Console& con;
  DesignState& s;
  FieldMemory& fields;
};

}  // namespace pilnet
