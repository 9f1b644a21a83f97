#pragma once
// The one entry through which every frame from the game server takes effect.
#include "shared/message_frame.h"

namespace dispatch {

// Handles one received frame: stores its token (every message but 29),
// keeps the round state of a play relay, and runs the branch of its message
// number. Any run-time failure while the frame is handled restores the lobby
// window and ends the program. The branch works on its own copy of the frame,
// so a dispatch nested in one of its waits cannot change the bytes it reads.
void DispatchMessage(const shared::MessageFrame& frame);

// The branches in catalogue order.
enum class Branch {
  Deal,
  BidTurn,
  Announce,
  Landlord,
  Played,
  Settlement,
  RoundStart,
  LoginReply,
  Chat,
  UserInfo,
  UserQuit,
  ForcedEnd,
  UserReady,
  ReconnectReply,
  Item,
};
// The branch a message number takes (every number without its own branch,
// 0 included, is item plug-in traffic).
Branch BranchOf(uint8_t msgNo);

}  // namespace dispatch
