#include "screens/data_entry.hpp"

#include <string_view>

#include "model/limits.hpp"
#include "screens/input_fields.hpp"
#include "screens/regions.hpp"
#include "screens/value_field.hpp"

namespace pilnet {
namespace {

struct Entry {
  PromptLines lines;  // hint23 empty in the one-hint layout
  const Limit& limit;
  TestOrder order;
  Field field;  // echoed as kEntryEchoFields has it
};

void enter(Session& ses, const Entry& e) {
  write_prompt_lines(ses, e.lines);
  Real& value = ses.s.*e.limit.value;
  for (;;) {
    const ReadResult result = ses.con.read_real(value);
    const int status = ses.con.INOUTRES();
    if (status == 0 && result == ReadResult::Stored) break;
    ses.con.write(e.lines.prompt);
  }
  apply_limit(ses.s, e.limit, e.order);

  W1(ses);
  write_field(ses, find_field(kEntryEchoFields, e.field));
}

}  // namespace

void ENTERF(Session& ses) {
  enter(ses, {{"", " Lowest frequency accepted is 0.1 MHz.  Highest is 35 MHz.",
               " Enter frequency, Megahertz ....   "},
              kLimitF,
              TestOrder::LowerFirst,
              Field::F});
}

void ENTERP(Session& ses) {
  enter(ses, {{"", " Enter CW or FM carrier power.  For SSB and AM enter Peak Envelope Power.",
               " Enter maximum RF power output, Watts ....  "},
              kLimitP,
              TestOrder::LowerFirst,
              Field::P});
}

void ENTERV(Session& ses) {
  enter(ses, {{"", " Enter the largest proportion of DC supply voltage the device will provide.",
               " Enter RF amplitude at the anode, peak volts ....  "},
              kLimitV,
              TestOrder::LowerFirst,
              Field::V});
}

void ENTERR3(Session& ses) {
  enter(ses, {{"", " Commonly 50 or 75 ohms but there is no restriction.",
               " Enter the transmitter's external load resistance, ohms ....   "},
              kLimitR3,
              TestOrder::LowerFirst,
              Field::R3});
}

void ENTERTHETA(Session& ses) {
  enter(ses, {{" Initially, enter 135 degrees.",
               " Largest angle accepted is 175 degrees, smallest is 90 degrees.",
               " Enter phase shift through Pi-section, degrees ....  "},
              kLimitTHETA,
              TestOrder::UpperFirst,
              Field::THETA});
}

void ENTERBETA(Session& ses) {
  enter(ses, {{" Initially, enter a typical value of 60 degrees.",
               " Largest angle accepted is 88 degrees, smallest is 0 degrees.",
               " Enter phase shift through L-section, degrees ....  "},
              kLimitBETA,
              TestOrder::UpperFirst,
              Field::BETA});
}

void ENTERIQ(Session& ses) {
  enter(ses, {{" Coil Q increases with overall coil dimensions and also with Sqrt(F).",
               " Q = Reactance/(wire hf resistance).  Reduced when in screening enclosure.",
               " Enter intrinsic coil Q ....  "},
              kLimitQI,
              TestOrder::LowerFirst,
              Field::QI});
}

}  // namespace pilnet
