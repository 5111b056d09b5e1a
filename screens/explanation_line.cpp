#include "screens/explanation_line.hpp"

#include <string>

namespace pilnet {

void write_explanation_line(Session& ses, int row, std::string_view text) {
  constexpr int kColour = 12;
  constexpr std::size_t kLineWidth = 79;
  std::string line(text);
  line.resize(kLineWidth, ' ');
  ses.con.TEXTCOLOR(kColour);
  ses.con.GOTOXY(1, row);
  ses.con.write(line);
}

}  // namespace pilnet
