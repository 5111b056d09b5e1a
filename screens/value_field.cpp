#include "screens/value_field.hpp"

namespace pilnet {

void write_field(Session& ses, const PanelField& f) {
  ses.con.GOTOXY(f.column, f.row);
  ses.fields.write(ses.con, f.field, field_text(f, ses.s));
}

}  // namespace pilnet
