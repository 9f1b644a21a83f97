#include "chat/player_card.h"

#include <cmath>

#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"

namespace chat {

using namespace shared;
using table_window::kTwipsPerPixel;
using table_window::MainForm;

PlayerCardWindow* Information = nullptr;

namespace {
constexpr int kRows = 9;
constexpr double kRowTopPx = 50;
constexpr double kRowHeightPx = 28;
const char* const kCaptions[kRows] = {"昵称：", "性别：", "地区：", "积分：", "信誉：",
                                      "登录：", "断线：", "胜局：", "输局："};
}  // namespace

PlayerCardWindow::PlayerCardWindow() : PopupWindow(QStringLiteral("Information")), Background(this) {
  Resize(220 * kTwipsPerPixel, 330 * kTwipsPerPixel);
  Background.Move(0, 0);
  Background.SetPicture(table_window::DesignPicture(QStringLiteral("Information")));
  Caption.Adopt(new platform::Label(this));
  Inf.Adopt(new platform::Label(this));
  for (int k = 0; k < kRows; ++k) {
    platform::Label& c = k == 0 ? Caption[0] : Caption.Load(k);
    platform::Label& v = k == 0 ? Inf[0] : Inf.Load(k);
    for (platform::Label* l : {&c, &v}) {
      l->SetBackStyle(0);
      l->SetForeColor(0xFFFFFF);
      l->SetFontSize(10.5);
      l->SetVisible(true);
    }
    c.Move(24, kRowTopPx + k * kRowHeightPx, 60, 20);
    v.Move(84, kRowTopPx + k * kRowHeightPx, 120, 20);
    c.SetCaption(QString::fromUtf8(kCaptions[k]));
  }
  setWindowOpacity(kPopupOpacity);
}

PlayerCardWindow& InformationCard() {
  if (!Information) Information = new PlayerCardWindow;
  return *Information;
}

void HideInformation() {
  if (Information && Information->Visible()) Information->Hide();
}

QString WholeNumberText(double value) {
  if (std::floor(value) == value && std::fabs(value) < 1e15)
    return QString::number(static_cast<long long>(value));
  return QString::number(value, 'g', 15);
}

void Tou_MouseMove(int seat) {
  if (seat < 0 || seat >= kSeatCount) return;
  PlayerCardWindow& card = InformationCard();
  const UserInfo& who = g_atUserInfo[seat];
  if (card.Visible() || who.nickname.isEmpty()) return;
  const auto& f = *MainForm;
  const double left = f.Left() + f.Pic1.Left() * kTwipsPerPixel;
  const double top = f.Top() + f.Pic1.Top() * kTwipsPerPixel;
  const double w = f.Width(), h = f.Height();
  if (seat == 0) {
    card.Move(left, top + (g_fScaleX < 1.0f ? 0.3 : 0.42) * h);
  } else {
    const long long third = static_cast<long long>(RoundHalfEven((seat - 1) * w)) / 3;
    card.Move(left + static_cast<double>(third), top + 0.11 * h);
  }
  const QString values[] = {who.nickname,
                            who.sex == 0 ? QStringLiteral("女") : QStringLiteral("男"),
                            who.location,
                            WholeNumberText(who.points),
                            WholeNumberText(who.credit),
                            QString::number(who.logins),
                            QString::number(who.disconnects),
                            QString::number(who.wins),
                            QString::number(who.losses)};
  for (int k = 0; k < kRows; ++k) card.Inf[k].SetCaption(values[k]);
  card.Show();
}

}  // namespace chat
