#include "app/design_loop.hpp"

#include <string_view>

#include "model/chain.hpp"
#include "model/limits.hpp"
#include "model/step.hpp"
#include "screens/data_entry.hpp"
#include "screens/input_fields.hpp"
#include "screens/menu_key.hpp"
#include "screens/quit_program.hpp"
#include "screens/regions.hpp"
#include "screens/results_panel.hpp"
#include "screens/tuneup.hpp"
#include "screens/value_field.hpp"

namespace pilnet {
namespace {

constexpr std::string_view kMenuKeys = "0123456789BEFILOPQVY";

// Stepped values are limited at the start of the next pass, not here.
void limit_inputs(DesignState& s) {
  apply_lower(s, kLimitF);
  apply_upper(s, kLimitF);
  apply_lower(s, kLimitP);
  apply_lower(s, kLimitV);
  apply_upper(s, kLimitTHETA);
  apply_lower(s, kLimitTHETA);
  apply_lower(s, kLimitBETA);
  apply_upper(s, kLimitBETA);
}

void echo_inputs(Session& ses) {
  W1(ses);
  for (const PanelField& f : kLoopEchoFields) write_field(ses, f);
}

void show_menu(Session& ses) {
  write_prompt_lines(
      ses, {"                        Hit Y to go to \"Tune-up\" screen.",
            " Vary freq with 1,2   Power: 3,4   Volts: 5,6   Pi-phase: 7,8   L-phase: 9,0",
            " Hit F,0,V,E,P,L,I to change data.   B(ack to intro.)  or Q(uit) .... ", 10});
}

void act(Session& ses) {
  DesignState& s = ses.s;
  // Every comparison is made; only TUNEUPSCREEN changes CHOICE, to 'M', which
  // no later test matches.
  if (s.CHOICE == 'F') ENTERF(ses);
  if (s.CHOICE == 'O') ENTERP(ses);
  if (s.CHOICE == 'V') ENTERV(ses);
  if (s.CHOICE == 'E') ENTERR3(ses);
  if (s.CHOICE == 'P') ENTERTHETA(ses);
  if (s.CHOICE == 'L') ENTERBETA(ses);
  if (s.CHOICE == 'I') ENTERIQ(ses);
  if (s.CHOICE == '1') step(s.F, s.F / 1.005L);
  if (s.CHOICE == '2') step(s.F, s.F * 1.005L);
  if (s.CHOICE == '3') step(s.P, s.P / 1.01L);
  if (s.CHOICE == '4') step(s.P, s.P * 1.01L);
  if (s.CHOICE == '5') step(s.V, s.V / 1.01L);
  if (s.CHOICE == '6') step(s.V, s.V * 1.01L);
  if (s.CHOICE == '7') step(s.THETA, s.THETA - 0.2L);
  if (s.CHOICE == '8') step(s.THETA, s.THETA + 0.2L);
  if (s.CHOICE == '9') step(s.BETA, s.BETA - 0.2L);
  if (s.CHOICE == '0') step(s.BETA, s.BETA + 0.2L);
  if (s.CHOICE == 'Y') TUNEUPSCREEN(ses);
  if (s.CHOICE == 'Q') QUITPROGRAM(ses.con);
}

}  // namespace

void run_design_loop(Session& ses) {
  DesignState& s = ses.s;
  do {
    limit_inputs(s);
    echo_inputs(ses);
    run_calculation_chain(s);
    DISPLAYTHEORETICALVALUES(ses);
    show_menu(ses);
    read_menu_key(ses, kMenuKeys);
    act(ses);
  } while (s.CHOICE != 'B');
}

}  // namespace pilnet
