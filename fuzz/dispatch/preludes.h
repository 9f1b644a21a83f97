#pragma once
// The well-formed frames a dispatcher fuzz input may start from, each a step
// further into a hand at a table of four (the own seat bit 1, account
// "player1"), as the development server sends them.
#include <vector>

#include "shared/message_frame.h"

namespace dispatchfuzz {

enum class Prelude {
  None,     // nothing received yet: not logged in, no seat
  Seated,   // the login reply and the four seats
  Dealt,    // ... the next hand starts and the own cards come
  Bid,      // ... the bidding and the landlord (the left seat)
  Played,   // ... the first trick: a lead, a follow, a pass, the own turn
  Settled,  // ... the rest of the hand and the four result frames
};
constexpr int kPreludeCount = 6;

// The own account, as the lobby's command line gives it.
inline constexpr char kOwnAccount[] = "player1";

// The frames of a prelude, in the order they arrive.
std::vector<shared::MessageFrame> PreludeFrames(Prelude prelude);

}  // namespace dispatchfuzz
