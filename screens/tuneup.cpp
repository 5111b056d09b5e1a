#include "screens/tuneup.hpp"

#include <array>
#include <string_view>

#include "model/input_impedance.hpp"
#include "model/tuning_steps.hpp"
#include "model/working_set.hpp"
#include "screens/input_fields.hpp"
#include "screens/menu_key.hpp"
#include "screens/quit_program.hpp"
#include "screens/regions.hpp"
#include "screens/results_panel.hpp"
#include "screens/tuning_results.hpp"
#include "screens/value_field.hpp"

namespace pilnet {
namespace {

// Rows 4 to 19. Captions end at column 36, the tuned values stand at 37-44,
// units begin at 47 and the design's own values stand at 63-70; the ".." marks
// are ditto marks for the words above them.
constexpr std::array<std::string_view, 16> kCaptions = {
    "                           Frequency          Megahertz",
    "",
    "                 Tuning Capacitor C1          picofarads",
    "              Pi-network Inductor L1          microhenrys",
    "                Loading Capacitor C2          picofarads",
    "               L-network Inductor L2          microhenrys",
    "",
    "            External load resistance          ohms",
    "",
    "          Ideal anode load impedance          ohms with zero angle",
    "",
    "         Actual anode load impedance          ohms",
    "           ..    ..    ..      angle          degrees",
    "",
    "        Actual anode load resistance          ohms equivalent series component",
    "          ..    ..    ..   reactance           ..      ..       ..      ..",
};

void draw_layout(Session& ses) {
  Console& con = ses.con;
  con.WINDOW(1, 1, 80, 22);
  con.TEXTBACKGROUND(1);
  con.CLRSCR();
  con.writeln();
  con.writeln();
  con.TEXTCOLOR(7);
  con.writeln("                                                             Original values");
  con.TEXTCOLOR(11);
  for (const std::string_view caption : kCaptions) con.writeln(caption);
  ses.fields.remember_panel(con.screen(), 1, 22);
}

void show_menu(Session& ses) {
  write_prompt_lines(
      ses, {" Vary frequency with keys 1,2 (fast) or 3,4 (slow).  Vary tune capacitor: 5,6",
            " Load capacitor: 7,8     Coil L1: 9,0     Coil L2: O,P     External load: Z,X",
            " R(estore original L,C & R values),   M(ain program),   Q(uit program) ....  "});
}

// The way back: the design screen drawn afresh, inputs echoed 8 cells wide.
// The results panel shows the impedance of the network as last tuned until
// the design loop's next pass recomputes it from the design.
void redraw_design_screen(Session& ses) {
  INPUTDATAWINDOW(ses);
  ses.con.TEXTCOLOR(15);
  for (const PanelField& f : kRedrawFields) write_field(ses, f);
  OUTPUTDATAWINDOW(ses);
  DISPLAYTHEORETICALVALUES(ses);
}

}  // namespace

void TUNEUPSCREEN(Session& ses) {
  DesignState& s = ses.s;
  RESTOREVALUES(s);
  draw_layout(ses);
  do {
    // Floors first: nothing below them is ever computed or shown.
    apply_tuning_floors(s);
    CALCULATEINPUTIMPEDANCE(s);
    DISPLAYTUNINGRESULTS(ses);
    show_menu(ses);
    read_menu_key(ses, kTuningKeys);
    if (s.CHOICE == 'Q') QUITPROGRAM(ses.con);
    apply_tuning_key(s, s.CHOICE);
  } while (s.CHOICE != 'M');
  redraw_design_screen(ses);
}

}  // namespace pilnet
