/*
 * Shows and hides the seat-change banner. StartShuffleBanner raises the picture and caption,
 * starts TimerShuffle from caption 0 and loads g_sShuffleAdUrl into WebBrowser2. HideShuffleBanner
 * hides the picture and caption and clears g_bShufflePending.
 */
#include "table_view/shuffle_banner.h"

#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/timer_intervals.h"

namespace table_view {

using namespace shared;
using table_window::MainForm;

void StartShuffleBanner() {
  auto& f = *MainForm;
  f.ImgShuffle.SetVisible(true);
  f.ImgShuffle.ZOrder(0);
  f.LblShuffle.SetVisible(true);
  f.LblShuffle.ZOrder(0);
  f.TimerShuffle.SetInterval(table_window::kTimerShuffleIntervalMs);
  f.TimerShuffle.SetEnabled(true);
  f.LblShuffle.SetCaption(g_asShuffleTexts[0]);
  // The first TimerShuffle tick shows caption 0 again before moving on.
  g_nShuffleTextIndex = 0;
  f.WebBrowser2.Navigate(g_sShuffleAdUrl);
  f.WebBrowser2.ZOrder(0);
  f.WebBrowser2.SetVisible(true);
}

void HideShuffleBanner() {
  auto& f = *MainForm;
  f.LblShuffle.SetVisible(false);
  f.ImgShuffle.SetVisible(false);
  g_bShufflePending = false;
}

}  // namespace table_view
