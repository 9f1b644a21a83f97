/*
 * Shows the wealth multiplier in its label and image, with a smaller font below a horizontal scale
 * of 1 and for values of 100 or more (e.g. 100 at full scale gives 12, 99 gives 16).
 */
#include "dispatch/branches.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;

void SetWealthLabel(int32_t multiplier) {
  auto& f = *MainForm;
  f.lbwealth.SetCaption(QString::number(multiplier));
  const bool threeDigits = multiplier >= 100;
  if (g_fScaleX < 1.0f)
    f.lbwealth.SetFontSize(threeDigits ? 11 : 15);
  else
    f.lbwealth.SetFontSize(threeDigits ? 12 : 16);
  f.Imgwealth.SetVisible(true);
  f.lbwealth.SetVisible(true);
}

}  // namespace dispatch
