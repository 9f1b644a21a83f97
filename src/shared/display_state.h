#pragma once
// Display scales, option switches and the small on-screen bookkeeping that the
// pump, the layouts and the button handlers share.
#include <array>
#include <cstdint>

namespace shared {

struct DisplayState {
  float fScaleX = 0;  // 1.0, or 0.78125 below 1024 x 768; set at start-up
  float fScaleY = 0;
  int16_t nColorDepth = 0;  // bits per pixel of the screen
  bool bMusicOn = false;    // switched on at every start
  bool bSystemSoundOn = false;
  bool bVoiceOn = false;
  bool bBlueTable = false;  // false = the green table
  bool bVideoOn = false;    // nothing switches it on

  // Speech bubble shown by a bid or play; the pump hides it 40 ticks later.
  int16_t nBubbleSeat = 0;
  bool bBidBubbles = false;
  int16_t nBubbleImage = 0;
  bool vBubbleOn = false;
  int32_t vBubbleTicks = 0;

  int16_t nCountdown = 0;  // seconds left on the shared countdown clock

  // Hover flags of the picture buttons.
  std::array<bool, 9> avAnNiuHover{};
  std::array<bool, 6> avOperationHover{};
  std::array<bool, 7> avJiaofenHover{};
  bool bSelectNextHover = false;    // the reading chooser's next button shows its hover picture
  bool bSelectCancelHover = false;  // and its cancel button
  int16_t nDialectHover = -1;       // dialect label under the pointer; -1 none (settings)
};
extern DisplayState g_displayState;

inline float& g_fScaleX = g_displayState.fScaleX;
inline float& g_fScaleY = g_displayState.fScaleY;
inline int16_t& g_nColorDepth = g_displayState.nColorDepth;
inline bool& g_bMusicOn = g_displayState.bMusicOn;
inline bool& g_bSystemSoundOn = g_displayState.bSystemSoundOn;
inline bool& g_bVoiceOn = g_displayState.bVoiceOn;
inline bool& g_bBlueTable = g_displayState.bBlueTable;
inline bool& g_bVideoOn = g_displayState.bVideoOn;
inline int16_t& g_nBubbleSeat = g_displayState.nBubbleSeat;
inline bool& g_bBidBubbles = g_displayState.bBidBubbles;
inline int16_t& g_nBubbleImage = g_displayState.nBubbleImage;
inline bool& g_vBubbleOn = g_displayState.vBubbleOn;
inline int32_t& g_vBubbleTicks = g_displayState.vBubbleTicks;
inline int16_t& g_nCountdown = g_displayState.nCountdown;
inline std::array<bool, 9>& g_avAnNiuHover = g_displayState.avAnNiuHover;
inline std::array<bool, 6>& g_avOperationHover = g_displayState.avOperationHover;
inline std::array<bool, 7>& g_avJiaofenHover = g_displayState.avJiaofenHover;
inline bool& g_bSelectNextHover = g_displayState.bSelectNextHover;
inline bool& g_bSelectCancelHover = g_displayState.bSelectCancelHover;
inline int16_t& g_nDialectHover = g_displayState.nDialectHover;

}  // namespace shared
