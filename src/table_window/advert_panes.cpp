/*
 * Handles the load results of the two advertisement panes. A page that loads shows its pane in
 * front. A navigation error hides the pane and sets a shared flag that keeps it hidden on every
 * later load.
 */
#include "table_window/advert_panes.h"

#include "shared/window_state.h"
#include "table_window/main_form.h"

namespace table_window {

// The pane covers Bird exactly, wherever the layout had put it.
void WebBrowser1_DocumentComplete(const QString&) {
  // Once WebBrowser1 has failed, later loads return here and leave it hidden.
  if (shared::g_vAdvertError) return;
  MainFormWindow& f = *MainForm;
  f.WebBrowser1.Move(f.Bird.Left(), f.Bird.Top());
  f.WebBrowser1.SetVisible(true);
  f.WebBrowser1.ZOrder(0);
}

void WebBrowser1_NavigateError(const QString&, int) {
  MainForm->WebBrowser1.SetVisible(false);
  shared::g_vAdvertError = true;
}

void WebBrowser2_DocumentComplete(const QString&) {
  WebBrowser& pane = MainForm->WebBrowser2;
  if (shared::g_bShuffleAdFailed) {
    pane.SetVisible(false);
    return;
  }
  pane.ZOrder(0);
  pane.SetVisible(true);
}

void WebBrowser2_NavigateError(const QString&, int) {
  MainForm->WebBrowser2.SetVisible(false);
  shared::g_bShuffleAdFailed = true;
}

}  // namespace table_window
