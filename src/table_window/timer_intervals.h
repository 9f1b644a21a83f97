#pragma once
// The intervals of the table window's timers [ms], as its design sets them.
// The subsystems that own a timer start and stop it; the pump, the keep-alive
// and the clocks read their intervals here.

namespace table_window {

constexpr int kTimerBongIntervalMs = 50;         // the pump
constexpr int kTimerKeepAliveIntervalMs = 5000;  // keep-alive between hands
constexpr int kTimerReconnectIntervalMs = 1;     // the reconnect driver's first step
constexpr int kTimerCountIntervalMs = 3000;      // between reconnect attempts
constexpr int kTimer1IntervalMs = 1;             // one shot
constexpr int kTimerShuffleIntervalMs = 300;     // the seat-change banner's dots
constexpr int kTimerformerIntervalMs = 3000;     // one shot
constexpr int kTrmMovePaiIntervalMs = 20;        // the deal's flying card
constexpr int kTimerChatIntervalMs = 800;        // the chat entry's rate limit
constexpr int kTimerPropIntervalMs = 50;         // the item boxes

}  // namespace table_window
