/*
 * Handles a user-information message. The shuffle banner comes down, the own seat bit is learned
 * from the first frame, and the user's seat bit is mapped to a relative seat, where account,
 * wealth and parsed profile are stored. The gold tier picks the ready picture and the avatar
 * fallback, and the plug-in is started or told about the user. The seat's avatar and labels are
 * drawn on the table, and on the score and hero windows when they exist. g_nSeatedCount, zeroed by
 * the settlement message, brings the window forward and resets the table once four users have
 * arrived.
 */
#include <algorithm>
#include <limits>

#include "dispatch/branches.h"
#include "dispatch/parse_user_info.h"
#include "items/abi/item_calls.h"
#include "items/item_driver.h"
#include "settlement/record_windows.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_view/table_reset.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/shared_utilities.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;
namespace field = wire::user_info;

namespace {

constexpr int kFullTable = 4;

void TakeDownShuffleBanner() {
  auto& f = *MainForm;
  if (f.TimerShuffle.Enabled() || f.LblShuffle.Visible() || g_bShufflePending) {
    f.TimerShuffle.SetEnabled(false);
    f.LblShuffle.SetVisible(false);
    f.ImgShuffle.SetVisible(false);
    g_bShufflePending = false;
  }
  f.WebBrowser2.SetVisible(false);
}

void ShowWealth(int rel, uint32_t received) {
  auto& f = *MainForm;
  // The multiplier is read unsigned; the signed fields that hold it take at most their largest value.
  const int32_t m = static_cast<int32_t>(std::min<uint32_t>(received, std::numeric_limits<int32_t>::max()));
  g_nWealthMultiplier = m;
  // A zero multiplier hides the wealth display without storing a seat value. Otherwise the seat's
  // value is kept and the label shows GetTableWealthMultiplier's result.
  if (m == 0) {
    f.Imgwealth.SetVisible(false);
    f.lbwealth.SetVisible(false);
    return;
  }
  f.lbfont[1].SetVisible(true);
  f.lbfont[2].SetVisible(true);
  g_anSeatWealth[rel] = m;
  SetWealthLabel(table_window::GetTableWealthMultiplier());
}

// E.g. 19999 gold is tier 0, 20000 is tier 1 and 60000 is tier 2.
int GoldTier(double gold) { return gold < 20000 ? 0 : gold < 60000 ? 1 : 2; }

void StartOrReportToPlugin(const MessageFrame& frame, int rel) {
  auto& f = *MainForm;
  // A non-zero no-items byte disables the plug-in for the session; state 0 starts it, and -1 stays
  // -1.
  if (frame[field::kNoItems] != 0)
    g_nItemDllState = -1;
  else if (g_nItemDllState == 0)
    items::InitProps();
  const UserInfo& u = g_atUserInfo[rel];
  // A user is reported only when the plug-in object exists and the user's gold is positive; a
  // refusal shuts the plug-in down and disables it.
  if (!items::ItemObjectExists() || !(u.gold > 0)) return;
  const SeatHand& hand = g_atSeatHand[rel];
  if (!items::SetUserinfo(u.nickname, hand.account, hand.seatBit, static_cast<int16_t>(rel), u.credit != 0,
                          u.sex, u.nameTag, u.avatarCode)) {
    items::ShutdownProps(0);
    g_nItemDllState = -1;
  }
  // The seat's avatar picture is hidden and disabled once the user is reported to the plug-in.
  f.Tou[rel].SetVisible(false);
  f.Tou[rel].SetEnabled(false);
}

void ShowSeat(int rel, int avatar) {
  auto& f = *MainForm;
  const UserInfo& u = g_atUserInfo[rel];
  const QString& avatarGif = table_window::g_asAvatarGif[avatar];
  table_window::LoadGifResourceInto(f.Tou[rel], avatarGif);
  // OnUserReady checks this name caption to treat a seat as occupied.
  f.Nid[rel].SetCaption(QStringLiteral("[") + u.nameTag + QStringLiteral("] ") + u.nickname);
  f.Cash[rel].SetCaption(table_window::AmountText(u.gold) + QStringLiteral("金币"));
  f.Level[rel].SetCaption(u.levelTitle);
  f.Nid[rel].ZOrder(0);
  f.Cash[rel].ZOrder(0);
  f.Level[rel].ZOrder(0);
  // The Score and Hero windows may not exist; each is updated only when it does.
  if (settlement::Score) {
    settlement::Score->ID[rel].SetCaption(u.nickname);
    table_window::LoadGifResourceInto(settlement::Score->Tou[rel], avatarGif);
  }
  if (settlement::Hero) {
    settlement::Hero->ID[rel].SetCaption(u.nickname);
    table_window::LoadGifResourceInto(settlement::Hero->Tou[rel], avatarGif);
  }
  g_atSeatInfo[rel].picIndex = QString::number(avatar);
  g_atSeatInfo[rel].name = u.nickname;
}

}  // namespace

// Message 20: one seated user's profile; the table gathers for a hand.
void OnUserInfo(MessageFrame& frame) {
  auto& f = *MainForm;
  TakeDownShuffleBanner();
  g_bTableClosed = false;
  const QString account = QString::fromLatin1(frame.Text(field::kAccount, field::kAccountWidth));
  // The first frame's seat bit becomes the own seat bit, and later frames leave it.
  if (g_atSeatHand[0].seatBit == 0) g_atSeatHand[0].seatBit = frame.SeatBit();
  // Only the low four bits name the seat, one bit per seat.
  const uint8_t userSeatBit = frame[field::kUserSeatBit] & 0x0F;
  const int rel = RelativeSeat(userSeatBit, g_atSeatHand[0].seatBit);
  if (rel == 0) g_abAnNiuLocked[kReadyButton] = false;
  ++g_nSeatedCount;
  // The fourth user restores and raises the table window unless a hand is already dealt.
  if (g_nSeatedCount == kFullTable && !g_bHandDealt) {
    f.SetWindowState(table_window::vbNormal);
    table_window::MinimizeLobbyWindow();
    f.activateWindow();
  }
  g_atSeatHand[rel].account = account;
  ShowWealth(rel, frame.U32LE(field::kWealthMultiplier));
  if (rel != 0) g_atSeatHand[rel].seatBit = userSeatBit;
  ParseUserInfo(g_atUserInfo[rel], frame);
  // The tier needs the parsed gold, so it follows ParseUserInfo.
  const int tier = GoldTier(g_atUserInfo[rel].gold);
  StartOrReportToPlugin(frame, rel);
  table_window::LoadGifResourceInto(f.OK[rel], table_window::g_asReadyGif[tier]);
  if (frame[field::kReady] == 1) {
    f.OK[rel].SetVisible(true);
    f.OK[rel].ZOrder(0);
  }
  // Checked after the ready mark is shown, so this user's mark counts.
  ResetTableWhenLeftAndTopReady();
  ShowSeat(rel, AvatarIndex(g_atUserInfo[rel].avatarCode, tier));
  // A full table resets once, unless the ready marks already did.
  if (g_nSeatedCount == kFullTable && !g_bTableReset) {
    table_view::ResetTableForNewHand();
    table_view::ResetSeatHands();
    g_bTableReset = true;
    table_window::SetSystemMessageLine(0, QStringLiteral("游戏将在15秒内开始"));
  }
}

}  // namespace dispatch
