#include "screens/introduction.hpp"

#include "app/quit_program.hpp"
#include "screens/regions.hpp"

namespace pilnet {

// A first form of the screen: the title and the menu line, without the diagram,
// the prose and the notes pages.
void INTRODUCTION(Session& ses) {
  Console& con = ses.con;
  con.WINDOW(1, 1, 80, 24);
  con.TEXTBACKGROUND(0);
  con.TEXTCOLOR(11);
  con.CLRSCR();
  con.writeln();
  con.writeln();
  con.write("                Pi-L & Pi OUTPUT NETWORKS FOR RF POWER AMPLIFIERS");
  W25(ses);
  con.write(" E(nter data now),  Q(uit program) ....  ");
  do {
    ses.s.CHOICE = Console::UPCASE(con.READKEY());
  } while (ses.s.CHOICE != 'E' && ses.s.CHOICE != 'Q');
  if (ses.s.CHOICE == 'Q') QUITPROGRAM(con);
}

}  // namespace pilnet
