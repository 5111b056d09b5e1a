#include "app/program.hpp"

#include "app/design_loop.hpp"
#include "console/program_end.hpp"
#include "screens/data_entry.hpp"
#include "screens/introduction.hpp"
#include "screens/regions.hpp"

namespace pilnet {
namespace {

[[noreturn]] void main_program(Session& ses) {
  for (;;) {
    do {
      INTRODUCTION(ses);
    } while (ses.s.CHOICE != 'E');

    // No earlier value is offered: all seven inputs are entered afresh.
    INPUTDATAWINDOW(ses);
    OUTPUTDATAWINDOW(ses);
    ENTERF(ses);
    ENTERP(ses);
    ENTERV(ses);
    ENTERR3(ses);
    ENTERTHETA(ses);
    ENTERBETA(ses);
    ENTERIQ(ses);

    run_design_loop(ses);
  }
}

}  // namespace

int run_program(Console& con, DesignState& state) {
  FieldMemory fields;
  Session ses{con, state, fields};
  try {
    main_program(ses);
  } catch (const ProgramEnd& end) {
    return end.exit_code;
  }
}

}  // namespace pilnet
