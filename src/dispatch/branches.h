#pragma once
// The branches of the dispatcher, one a message (or a group of messages).
// Each gets the dispatcher's own copy of the frame.
#include <cstdint>

#include "shared/message_frame.h"

namespace dispatch {

void OnDeal(shared::MessageFrame& frame);            // 1
void OnBidTurn(shared::MessageFrame& frame);         // 2
void OnAnnounce(shared::MessageFrame& frame);        // 3
void OnLandlord(shared::MessageFrame& frame);        // 5
void OnPlayed(shared::MessageFrame& frame);          // 6
void OnSettlement(shared::MessageFrame& frame);      // 9
void OnRoundStart(shared::MessageFrame& frame);      // 16
void OnLoginReply(shared::MessageFrame& frame);      // 18
void OnChat(shared::MessageFrame& frame);            // 19
void OnUserInfo(shared::MessageFrame& frame);        // 20
void OnUserQuit(shared::MessageFrame& frame);        // 21
void OnForcedEnd(shared::MessageFrame& frame);       // 22
void OnUserReady(shared::MessageFrame& frame);       // 23
void OnReconnectReply(shared::MessageFrame& frame);  // 29
void OnItemMessage(shared::MessageFrame& frame);     // 44, 45, 46 and every other number

// The table display of the last hand goes once the players on the left and
// at the top are both ready before any hand was dealt.
void ResetTableWhenLeftAndTopReady();
// lbwealth shows the multiplier [1 or more] in the size for its digits; it
// and Imgwealth are shown.
void SetWealthLabel(int32_t multiplier);

}  // namespace dispatch
