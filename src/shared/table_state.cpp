#include "shared/table_state.h"

namespace shared {

ConnectionState g_connectionState;
SeatState g_seatState;
PlayState g_playState;
DisplayState g_displayState;
PictureTables g_pictureTables;
TableWindowState g_windowState;

void ResetTableState() {
  g_connectionState = ConnectionState{};
  g_seatState = SeatState{};
  g_playState = PlayState{};
  g_displayState = DisplayState{};
  g_pictureTables = PictureTables{};
  g_windowState = TableWindowState{};
}

}  // namespace shared
