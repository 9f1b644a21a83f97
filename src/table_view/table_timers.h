#pragma once
// The table's small timers: the countdown picture's delayed load, the
// seat-change banner's captions, the end of the previous-trick view; and
// the handlers of this subsystem on the table window's timers.

namespace table_view {

// One-shot: loads the animated countdown clock into Time_Img, in front.
void Timer1_Timer();
// The seat-change banner shows its next caption.
void TimerShuffle_Timer();
// One-shot: ends the previous-trick view; the current trick shows again
// (the own cards only while the play button is hidden).
void Timerformer_Timer();

// Sets the table window's Timer1, TimerShuffle, Timerformer and trmMovePai
// to run these handlers and the deal's flight (start-up); their intervals
// are the design's.
void InstallTableViewHandlers();

}  // namespace table_view
