// Entry of the seven design inputs on the prompt line. Each procedure writes its
// hints, prompts until a number is read (an unreadable or unstorable entry is
// asked for again), forces the value into its limits and echoes it in the top
// panel (kEntryEchoFields). It returns with W1 selected.
#pragma once

#include "screens/session.hpp"

namespace pilnet {

void ENTERF(Session& ses);
void ENTERP(Session& ses);
void ENTERV(Session& ses);
void ENTERR3(Session& ses);
void ENTERTHETA(Session& ses);
void ENTERBETA(Session& ses);
void ENTERIQ(Session& ses);

}  // namespace pilnet
