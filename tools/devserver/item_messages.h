#pragma once
// The item messages 44 to 46 that the development server sends at the end of
// each hand with --items, for the development item plug-in (their layout is
// the plug-in's own: tools/itemplugin/dev_item_wire.h).
#include <array>
#include <cstdint>
#include <random>

#include "deck.h"
#include "shared/message_frame.h"

namespace devserver {

// A notice, an item granted to a random seat and the prizes: each seat that
// won the hand (amount above 0) wins half its amount in coins as a prize, the
// first of them with an extra line. In the order they are sent.
std::array<shared::MessageFrame, 3> BuildHandItemMessages(int handNo,
                                                          const std::array<int64_t, kSeatCount>& amounts,
                                                          std::mt19937& random);

}  // namespace devserver
