// Writing a number into one of the panels' value fields.
#pragma once

#include "screens/panel_field.hpp"
#include "screens/session.hpp"

namespace pilnet {

// Moves to the field's cell in the current window and writes its value as
// field_text does, leaving no character of a wider earlier value of the same
// field behind.
void write_field(Session& ses, const PanelField& f);

}  // namespace pilnet
