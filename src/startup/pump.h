#pragma once
// The pump: every 50 ms it sends one queued frame, dispatches one received
// frame, sends the login once connected, blinks the chat button, steps the
// clocks, watches the connection and hides bubbles, in that order; then,
// while the item plug-in's steps are on, its outbox, its result frames and
// the treasure-box countdown.

namespace startup {

constexpr int kSilenceLimitTicks = 5000;  // receive checks during a hand: about 500 s

void TimerBong_Timer();

// The game connection is up: a queued login goes out at once, as the pump's
// login section would send it on its next turn (told "connected" first, then
// the frame), instead of up to 200 ms later. While the pump is off, or inside
// one of its ticks, the login waits for the pump as before.
void Winsock1_Connect();

}  // namespace startup
