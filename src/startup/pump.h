#pragma once
// The pump: every 50 ms it sends one queued frame, dispatches one received
// frame, sends the login once connected, blinks the chat button, steps the
// clocks, watches the connection and hides bubbles, in that order; then,
// while the item plug-in's steps are on, its outbox, its result frames and
// the treasure-box countdown.

namespace startup {

constexpr int kSilenceLimitTicks = 5000;  // receive checks during a hand: about 500 s

void TimerBong_Timer();

}  // namespace startup
