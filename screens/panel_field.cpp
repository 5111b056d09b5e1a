#include "screens/panel_field.hpp"

#include "console/number_format.hpp"

namespace pilnet {

std::string field_text(const PanelField& f, const DesignState& s) {
  return format_real(f.value(s), f.width, f.decimals);
}

}  // namespace pilnet
