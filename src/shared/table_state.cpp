/*
 * Defines one global instance of each table-state group and puts every shared variable back to its
 * default by assigning default-constructed values.
 */
#include "shared/table_state.h"

namespace shared {

ConnectionState g_connectionState;
SeatState g_seatState;
PlayState g_playState;
DisplayState g_displayState;
NetState g_netState;
FlowState g_flowState;
ItemState g_itemState;
PictureTables g_pictureTables;
ItemRoadState g_itemRoadState;
TableWindowState g_windowState;

void ResetTableState() {
  g_connectionState = ConnectionState{};
  g_seatState = SeatState{};
  g_playState = PlayState{};
  g_displayState = DisplayState{};
  g_netState = NetState{};
  g_flowState = FlowState{};
  g_itemState = ItemState{};
  g_pictureTables = PictureTables{};
  g_itemRoadState = ItemRoadState{};
  g_windowState = TableWindowState{};
  // The reading and hint tables are reset the same way as the ten groups defined above.
  g_readingTable = ReadingTable{};
  g_hintTable = HintTable{};
}

}  // namespace shared
