// The table window's own handlers on its controls' events. The other
// subsystems set theirs (clicks, keys, timers) on the same events.
#include "table_window/advert_panes.h"
#include "table_window/button_pictures.h"
#include "table_window/main_form.h"
#include "table_window/window_chrome.h"

namespace table_window {

// Assigns the table window's own handler to each control event it reacts to: mouse events on the
// form, the close and minimise pictures and the drag label, mouse events on the play, phrase and
// information controls, and the two browser controls' page events.
void MainFormWindow::ConnectOwnHandlers() {
  MouseMove = Form_MouseMove;
  ImgClose.MouseMove = ImgClose_MouseMove;
  ImgClose.MouseDown = ImgClose_MouseDown;
  ImgClose.MouseUp = ImgClose_MouseUp;
  ImgClose.Click = ImgClose_Click;
  ImgMin.MouseMove = ImgMin_MouseMove;
  ImgMin.MouseDown = ImgMin_MouseDown;
  ImgMin.MouseUp = ImgMin_MouseUp;
  ImgMin.Click = ImgMin_Click;
  // LbMove gets only move and down handlers; it has no up or click handler here.
  LbMove.MouseMove = LbMove_MouseMove;
  LbMove.MouseDown = LbMove_MouseDown;

  // Several of these controls get only a MouseMove handler.
  AnNiu.MouseMove = AnNiu_MouseMove;
  AnNiu.MouseDown = AnNiu_MouseDown;
  AnNiu.MouseUp = AnNiu_MouseUp;
  Operation.MouseMove = Operation_MouseMove;
  btnJiaofen.MouseMove = btnJiaofen_MouseMove;
  imgword1.MouseMove = imgword1_MouseMove;
  imgword1.MouseDown = imgword1_MouseDown;
  imgword1.MouseUp = imgword1_MouseUp;
  imgword2.MouseMove = imgword2_MouseMove;
  imgword2.MouseDown = imgword2_MouseDown;
  imgword2.MouseUp = imgword2_MouseUp;
  Bank.MouseMove = Bank_MouseMove;
  Pic1.MouseMove = Pic1_MouseMove;
  imgLocation.MouseMove = imgLocation_MouseMove;

  // Both browser controls raise these through WebBrowser::ReportComplete and ReportError, which
  // run the handler under platform::RunGuarded, so a failure inside it stays inside the guard.
  WebBrowser1.DocumentComplete = WebBrowser1_DocumentComplete;
  WebBrowser1.NavigateError = WebBrowser1_NavigateError;
  WebBrowser2.DocumentComplete = WebBrowser2_DocumentComplete;
  WebBrowser2.NavigateError = WebBrowser2_NavigateError;
}

}  // namespace table_window
