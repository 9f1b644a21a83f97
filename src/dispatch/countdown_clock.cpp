/*
 * Places the countdown clock beside a seat, scaled by g_fScaleX and g_fScaleY, then lays the
 * seconds label on top of it.
 */
#include "dispatch/countdown_clock.h"

#include <QString>

#include "platform/controls.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;

void PlaceNumberOnClock() {
  auto& f = *MainForm;
  const double sx = g_fScaleX, sy = g_fScaleY;
  f.Number.SetLeft(f.Time_Img.Left() + 26 * sx);
  f.Number.SetTop(f.Time_Img.Top() + 26 * sy);
  // The reduced scale overrides the full-scale offsets. For example, at sx 0.8 Number sits 26.4
  // in, not 20.8.
  if (sx < 1.0) {
    f.Number.SetLeft(f.Time_Img.Left() + 33 * sx);
    f.Number.SetTop(f.Time_Img.Top() + 31 * sy);
  }
}

void PlaceClockAt(int seat) {
  auto& f = *MainForm;
  const double sx = g_fScaleX, sy = g_fScaleY;
  switch (seat) {
    case 0:
      f.Time_Img.SetLeft(800 * sx);
      f.Time_Img.SetTop(550 * sy);
      break;
    case 1:
      f.Time_Img.SetLeft(5 * sx);
      f.Time_Img.SetTop(200 * sy);
      break;
    case 2:
      f.Time_Img.SetLeft(f.Tou[2].Left() + 250 * sx);
      f.Time_Img.SetTop(110 * sy);
      break;
    // Any seat above 2 is placed like seat 3. Seats 2 and 3 read the current left edge of Tou[2]
    // and Vesko, so those controls need to be placed first.
    default:
      f.Time_Img.SetLeft(f.Vesko.Left() + 5 * sx);
      f.Time_Img.SetTop(200 * sy);
      break;
  }
  PlaceNumberOnClock();
}

void ShowCountdown() { table_window::ShowClockCountdown(g_nCountdown, platform::kBlack); }

}  // namespace dispatch
