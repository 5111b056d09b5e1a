#include "screens/value_field.hpp"

#include "console/number_format.hpp"

namespace pilnet {

void write_value(Session& ses, Field field, int column, int row, long double value, int width,
                 int decimals) {
  ses.con.GOTOXY(column, row);
  ses.fields.write(ses.con, field, format_real(value, width, decimals));
}

}  // namespace pilnet
