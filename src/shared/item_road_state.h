#pragma once
// The result frames on the item plug-in's road and the treasure-box phase
// that holds them back. Written by the dispatcher (it appends) and the item
// driver (it delivers, runs the phase).
#include <cstdint>
#include <vector>

#include "shared/message_frame.h"

namespace shared {

constexpr int kMaxItemResultFrames = 4;  // one hand's result frames

struct ItemRoadState {
  // Result frames given to the plug-in's road, in order of arrival, until the
  // settlement takes them.
  std::vector<MessageFrame> abyItemResultFrames;
  bool bBoxPhaseOn = false;  // from the boxes' start to the count-up's last step
  int16_t nBoxFlights = 0;   // box flights under way; their pictures stay loaded
};
extern ItemRoadState g_itemRoadState;

inline std::vector<MessageFrame>& g_abyItemResultFrames = g_itemRoadState.abyItemResultFrames;
inline bool& g_bBoxPhaseOn = g_itemRoadState.bBoxPhaseOn;
inline int16_t& g_nBoxFlights = g_itemRoadState.nBoxFlights;

}  // namespace shared
