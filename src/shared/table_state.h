#pragma once
// The shared table state of the whole run, one header a concern. Each group is
// one struct instance whose members are reached by their g_ names; a group's
// start value is the struct's default, so ResetTableState cannot miss one.
#include "shared/connection_state.h"
#include "shared/display_state.h"
#include "shared/flow_state.h"
#include "shared/item_road_state.h"
#include "shared/item_state.h"
#include "shared/net_state.h"
#include "shared/picture_tables.h"
#include "shared/play_state.h"
#include "shared/reading_state.h"
#include "shared/seat_state.h"
#include "shared/window_state.h"

namespace shared {

// Puts every shared variable back to the value it has when the process starts
// (before the start-up sets its own). Each test starts from it.
void ResetTableState();

}  // namespace shared
