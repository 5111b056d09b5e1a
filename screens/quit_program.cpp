#include "screens/quit_program.hpp"

#include "console/program_end.hpp"

namespace pilnet {

void QUITPROGRAM(Console& con) {
  con.WINDOW(1, 1, 80, 25);
  con.TEXTBACKGROUND(0);
  con.TEXTCOLOR(7);
  con.CLRSCR();
  throw ProgramEnd{kExitQuit};
}

}  // namespace pilnet
