#pragma once
// Steps and waits of the table display's animations; the intervals of the
// table window's timers are in table_window/timer_intervals.h.

namespace table_view {

constexpr double kFlightStepPx = 75;  // the deal's flying card per tick, not scaled
constexpr int kBombShowDelayMs = 80;  // between loading and showing the bomb animation

}  // namespace table_view
