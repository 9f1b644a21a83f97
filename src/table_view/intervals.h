#pragma once
// Timings and steps of the table display's animations.

namespace table_view {

constexpr int kMovePaiIntervalMs = 20;    // a tick of the deal's flying card
constexpr double kFlightStepPx = 75;      // its move per tick, not scaled
constexpr int kCountdownLoadDelayMs = 1;  // Timer1: the clock picture loads after the request
constexpr int kShuffleIntervalMs = 300;   // the seat-change banner's caption changes
constexpr int kPrevTrickViewMs = 3000;    // the previous trick stays on show
constexpr int kBombShowDelayMs = 80;      // between loading and showing the bomb animation

}  // namespace table_view
