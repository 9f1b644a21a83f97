/*
 * Opens the player card beside a seat when the pointer rests on it. Tou_MouseMove first makes sure
 * the settlement's record windows exist. It places the card against the table surface Pic1 in
 * screen twips, fills the card's nine captions from the seat's record, and shows it.
 * HideInformation closes the card through the table window's hook.
 */
#include "chat/player_card.h"

#include "settlement/record_windows.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace chat {

using namespace shared;
using settlement::Information;
using table_window::kTwipsPerPixel;
using table_window::MainForm;

namespace {

// One row per caption, Inf[0] to Inf[8], in the order of the values array.
constexpr int kRows = 9;

// The card's place is worked out in screen twips, as the table's own.
void MoveCard(QWidget& card, double leftTwips, double topTwips) {
  card.move(table_window::WholePixels(leftTwips), table_window::WholePixels(topTwips));
}

}  // namespace

void HideInformation() {
  if (Information && Information->isVisible()) Information->hide();
}

void Tou_MouseMove(int seat) {
  // The own seat 0 has a card too, though it cannot be chatted to.
  if (seat < 0 || seat >= kSeatCount) return;
  settlement::CreateRecordWindows();
  settlement::InformationWindow& card = *Information;
  const UserInfo& who = g_atUserInfo[seat];
  // An open card is not moved, so passing from head to head keeps the first card until it is
  // hidden.
  if (card.isVisible() || who.nickname.isEmpty()) return;
  const auto& f = *MainForm;
  // The window's Left/Top are in twips, while Pic1 is in pixels and is converted to match.
  const double left = f.Left() + f.Pic1.Left() * kTwipsPerPixel;
  const double top = f.Top() + f.Pic1.Top() * kTwipsPerPixel;
  const double w = f.Width(), h = f.Height();
  if (seat == 0) {
    // The own card goes below the table: 0.3 of the window height at a reduced scale, 0.42
    // otherwise.
    MoveCard(card, left, top + (g_fScaleX < 1.0f ? 0.3 : 0.42) * h);
  } else {
    // With a width of 12000 twips, seat 1 is offset 0, seat 2 is offset 4000 and seat 3 is offset
    // 8000.
    const long long third = static_cast<long long>(RoundHalfEven((seat - 1) * w)) / 3;
    MoveCard(card, left + static_cast<double>(third), top + 0.11 * h);
  }
  const QString values[] = {who.nickname,
                            who.sex == 0 ? QStringLiteral("女") : QStringLiteral("男"),
                            who.location,
                            table_window::AmountText(who.points),
                            table_window::AmountText(who.credit),
                            QString::number(who.logins),
                            QString::number(who.disconnects),
                            QString::number(who.wins),
                            QString::number(who.losses)};
  for (int k = 0; k < kRows; ++k) card.Inf[k].SetCaption(values[k]);
  card.show();
  card.raise();
}

}  // namespace chat
