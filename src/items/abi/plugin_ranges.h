#pragma once
// The ranges that the plug-in's answers must keep (itemclient.h), checked the
// same way by the wrappers and by the host services.
#include <cstdint>

#include "items/abi/itemclient.h"

namespace items {

// Whether v lies within lo..hi.
constexpr bool InRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }
// A position in table-window pixels that the plug-in may give.
constexpr bool ValidPos(int32_t v) { return InRange(v, ITEMCLIENT_MIN_POS, ITEMCLIENT_MAX_POS); }
// A width or height in pixels that the plug-in may give.
constexpr bool ValidSize(int32_t v) { return InRange(v, 0, ITEMCLIENT_MAX_POS); }

}  // namespace items
