#include "screens/tuneup.hpp"

#include "app/quit_program.hpp"
#include "model/working_set.hpp"
#include "screens/regions.hpp"
#include "screens/results_panel.hpp"
#include "screens/value_field.hpp"

namespace pilnet {
namespace {

// The way back: the design screen drawn afresh, inputs echoed 8 cells wide.
void redraw_design_screen(Session& ses) {
  const DesignState& s = ses.s;
  INPUTDATAWINDOW(ses);
  ses.con.TEXTCOLOR(15);
  write_value(ses, Field::F, 27, 2, s.F, 8, 2);
  write_value(ses, Field::P, 27, 3, s.P, 8, 1);
  write_value(ses, Field::V, 27, 4, s.V, 8, 1);
  write_value(ses, Field::R3, 70, 2, s.R3, 8, 1);
  write_value(ses, Field::THETA, 70, 3, s.THETA, 8, 1);
  write_value(ses, Field::BETA, 70, 4, s.BETA, 8, 1);
  write_value(ses, Field::QI, 70, 5, s.QI, 8, 1);
  OUTPUTDATAWINDOW(ses);
  DISPLAYTHEORETICALVALUES(ses);
}

}  // namespace

// A first form of the screen: the working set is restored and the screen waits
// for M or Q; the layout, the stepping keys and the impedance display are to come.
void TUNEUPSCREEN(Session& ses) {
  RESTOREVALUES(ses.s);
  W25(ses);
  ses.con.write(" M(ain program),   Q(uit program) ....  ");
  do {
    ses.s.CHOICE = Console::UPCASE(ses.con.READKEY());
  } while (ses.s.CHOICE != 'M' && ses.s.CHOICE != 'Q');
  if (ses.s.CHOICE == 'Q') QUITPROGRAM(ses.con);
  redraw_design_screen(ses);
}

}  // namespace pilnet
