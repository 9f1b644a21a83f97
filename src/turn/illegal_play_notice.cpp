/*
 * Every show and hide goes through Notice(), so the first ShowChuPai or HideChuPai builds the
 * notice and centres it once. ChuPaiVisible reads the guarded pointer directly and so never
 * creates a window.
 */
#include "turn/illegal_play_notice.h"

#include "services/leave_dialog.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"

namespace turn {

using table_window::MainForm;

QPointer<IllegalPlayNoticeWindow> ChuPai;

namespace {

constexpr int kWidthPx = 176;  // 2640 x 945 twips
constexpr int kHeightPx = 63;
constexpr double kCloseLeftPx = 160;  // the close spot: 2400, 0, 255 x 255 twips
constexpr double kCloseSizePx = 17;

IllegalPlayNoticeWindow& Notice() {
  // The QPointer turns null once the table window destroys its child, so the next use builds a
  // fresh notice and centres it again.
  if (!ChuPai) {
    ChuPai = new IllegalPlayNoticeWindow;
    services::CentreOverTable(ChuPai);
  }
  return *ChuPai;
}

}  // namespace

IllegalPlayNoticeWindow::IllegalPlayNoticeWindow() : QWidget(MainForm), Background(this), Label1(this) {
  // Owned by the table window, so it stays in front of it.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("出牌非法"));
  setFixedSize(kWidthPx, kHeightPx);
  Background.SetPicture(table_window::DesignPictureObject(QStringLiteral("ChuPai")));
  Background.Move(0, 0, kWidthPx, kHeightPx);
  Label1.SetBackStyle(0);
  Label1.Move(kCloseLeftPx, 0, kCloseSizePx, kCloseSizePx);
  Label1.setCursor(Qt::PointingHandCursor);
  Label1.Click = [this] { hide(); };
}

void ShowChuPai() {
  IllegalPlayNoticeWindow& notice = Notice();
  if (notice.isVisible()) return;
  notice.show();
  notice.raise();
  notice.activateWindow();
}

void HideChuPai() { Notice().hide(); }

bool ChuPaiVisible() { return ChuPai && ChuPai->isVisible(); }

}  // namespace turn
