/*
 * Handles the table's timers, which InstallTableViewHandlers attaches to the form. Timer1 and
 * Timerformer disable themselves on their first tick. Timer1 then starts the countdown clock
 * animation in front of Number. TimerShuffle cycles the banner caption through entries 0 to 3.
 * Timerformer takes down the previous trick, shows every current trick except the own one during
 * the own turn, and sets g_bPrevTrickAllowed.
 */
#include "table_view/table_timers.h"

#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/deal.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"

namespace table_view {

namespace {

using namespace shared;
using table_window::MainForm;

constexpr int16_t kCountdownClockGif = 198;

}  // namespace

void Timer1_Timer() {
  auto& f = *MainForm;
  f.Timer1.SetEnabled(false);
  f.Time_Img.LoadAnimatedGIF_Array(table_window::ReadGifResource(kCountdownClockGif));
  f.Time_Img.Setloops(0);
  f.Time_Img.ZOrder(0);
  f.Number.ZOrder(0);
}

void TimerShuffle_Timer() {
  MainForm->LblShuffle.SetCaption(g_asShuffleTexts.at(g_nShuffleTextIndex));
  // After entry 3 is shown the index wraps to 0.
  ++g_nShuffleTextIndex;
  if (g_nShuffleTextIndex > 3) g_nShuffleTextIndex = 0;
}

void Timerformer_Timer() {
  auto& f = *MainForm;
  f.Timerformer.SetEnabled(false);
  for (int r = 0; r < kSeatCount; ++r) {
    HideTrickPictures(g_anPrevTrickShown, r);
    g_anPrevTrickShown.Count(r) = 0;
    // During the own turn the own current cards stay hidden.
    if (r == 0 && f.Operation[0].Visible()) continue;
    ShowTrickPictures(g_anTableCards, r);
  }
  // Visible operation buttons are raised above the trick pictures that have just been shown.
  for (int k = 0; k <= 2; ++k)
    if (f.Operation[k].Visible()) f.Operation[k].ZOrder(0);
  g_bPrevTrickAllowed = true;
}

void InstallTableViewHandlers() {
  auto& f = *MainForm;
  f.Timer1.OnTimer = Timer1_Timer;
  f.TimerShuffle.OnTimer = TimerShuffle_Timer;
  f.Timerformer.OnTimer = Timerformer_Timer;
  f.trmMovePai.OnTimer = trmMovePai_Timer;
}

}  // namespace table_view
