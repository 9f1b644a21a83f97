#pragma once
// The settlement display's pauses and the countdown it starts.
namespace settlement {

constexpr int kBonusBubblePauseMs = 1200;   // each bonus bubble stays this long
constexpr int kSpecialHandPauseMs = 2000;   // each special-hand animation
constexpr int kReadyCountdownSeconds = 12;  // to the automatic ready (the text says 15)

}  // namespace settlement
