// Who sits at the table: user information, ready marks, quits and the hand start.
#include "dispatch/dispatch_hooks.h"

#include <QApplication>
#include <QWindow>
#include "dispatch/hand_test.h"
#include "dispatch/parse_user_info.h"
#include "services/leave_hooks.h"

using namespace dispatch;
using namespace shared;

namespace {

// Fixture whose helpers build user-information frames from a fields struct and send them through
// DispatchMessage, so each test reads the effect in the table globals and the form's controls.
class SeatMessagesTest : public testsupport::HandTest {
 protected:
  // Only the seat bit and account vary; for example User(4, "top") gives nickname "nicktop", which
  // the captions and system messages below expect, and gold 100.
  static UserInfoFields User(uint8_t seatBit, const std::string& account) {
    return {.receiverSeatBit = 1,
            .nickname = "nick" + account,
            .avatarCode = "m2",
            .gold = 100,
            .account = account,
            .seatBit = seatBit};
  }
  // Seats the accounts in index order, so "own" is at index 0, "left" at 1, "top" at 2 and "right"
  // at 3; the tests below index the globals and controls by this order.
  void SeatFour() {
    const char* accounts[] = {"own", "left", "top", "right"};
    for (int r = 0; r < 4; ++r) DispatchMessage(BuildUserInfo(User(kSeatBit[r], accounts[r])));
  }
};

// --- User information -------------------------------------------------------------

TEST_F(SeatMessagesTest, AvatarIndexes) {
  // Each case pairs an avatar code and tier with the expected index; for example "m10" gives 9 and
  // "w10" gives 19, while "m12", "m0", "mx" and "w1x" at tier 0 all give 0.
  struct Case {
    const char* code;
    int tier;
    int want;
  } cases[] = {{"m1", 0, 0}, {"m10", 0, 9}, {"w10", 0, 19}, {"w11", 0, 10}, {"m12", 0, 0}, {"w0", 0, 9},
               {"m0", 0, 0}, {"mx", 0, 0},  {"w1x", 0, 0},  {"m", 2, 2},    {"w", 1, 11},  {"m1234", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(AvatarIndex(QString::fromLatin1(c.code), c.tier), c.want);
  }
}

// DialectFolder returns a four-character folder name: the numeric code zero-padded (7 gives
// "0007"), the text in bytes 210..213 when it is four digits ("1234"), and "0010" otherwise, as
// with "12a4", "12" or code 0x01000000.
TEST_F(SeatMessagesTest, DialectFolders) {
  struct Case {
    uint32_t code;
    const char* text;  // bytes 210..213
    const char* want;
  } cases[] = {
      {0, "", "0010"},        {7, "", "0007"},      {999, "", "0999"},           {1234, "1234", "1234"},
      {1234, "12a4", "0010"}, {1234, "12", "0010"}, {0x01000000, "1234", "0010"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    MessageFrame frame = BuildUserInfo({.dialectCode = c.code});
    // The builder takes only the numeric code, so the text bytes are written afterwards; an empty
    // text writes nothing and leaves the frame as built.
    for (size_t i = 0; c.text[i]; ++i)
      frame[wire::user_info::kDialectText + i] = static_cast<uint8_t>(c.text[i]);
    EXPECT_EQ(DialectFolder(frame), QString::fromLatin1(c.want));
  }
}

// Seat bit 4 lands at index 2; the empty tag shows as "[]" before the nickname, the full 32-bit
// login count is kept as is, avatar "w3" becomes picture index "12", and ready 1 shows the ready
// mark.
TEST_F(SeatMessagesTest, AUserTakesTheSeat) {
  UserInfoFields fields = User(4, "top");
  fields.tag = "";
  fields.gold = 20000;
  fields.avatarCode = "w3";
  fields.logins = 0xFFFFFFFFu;
  fields.ready = 1;
  DispatchMessage(BuildUserInfo(fields));
  EXPECT_EQ(g_atSeatHand[2].account, "top");
  EXPECT_EQ(g_atSeatHand[2].seatBit, 4);
  EXPECT_EQ(form->Nid[2].Caption(), "[] nicktop");
  EXPECT_EQ(form->Cash[2].Caption(), QStringLiteral("20000金币"));
  EXPECT_EQ(g_atUserInfo[2].logins, 0xFFFFFFFFu);
  EXPECT_EQ(g_atSeatInfo[2].picIndex, "12");
  EXPECT_EQ(settlement::Score->ID[2].Caption(), "nicktop");
  EXPECT_TRUE(form->OK[2].Visible());
  EXPECT_EQ(form->OK[2].PictureResource(), table_window::GifNumberOf(g_asReadyGif[1]));
  EXPECT_EQ(g_nSeatedCount, 1);
  EXPECT_FALSE(host.ended);
}

// "m0" maps to index 0 in AvatarIndexes, so the avatar control gets the first avatar picture and
// the program does not end.
TEST_F(SeatMessagesTest, AMalformedAvatarShowsTheFirstAvatarInsteadOfEnding) {
  UserInfoFields fields = User(2, "left");
  fields.avatarCode = "m0";
  DispatchMessage(BuildUserInfo(fields));
  EXPECT_FALSE(host.ended);
  EXPECT_EQ(form->Tou[1].PictureResource(), table_window::GifNumberOf(g_asAvatarGif[0]));
}

// The fourth user restores a minimised table, sets the reset flag, posts exactly one start notice
// and gives the four users distinct voice numbers 1 to 4.
TEST_F(SeatMessagesTest, TheFourthUserStartsTheTable) {
  form->SetWindowState(table_window::vbMinimized);
  SeatFour();
  EXPECT_EQ(form->WindowState(), table_window::vbNormal);
  EXPECT_TRUE(g_bTableReset);
  ASSERT_EQ(form->Sysmsg[0].ListCount(), 1);
  EXPECT_EQ(form->Sysmsg[0].List(0), QStringLiteral("游戏将在15秒内开始"));
  EXPECT_FALSE(g_abAnNiuLocked[2]);
  std::set<QString> voices;
  for (const UserInfo& u : g_atUserInfo) voices.insert(u.voiceNo);
  EXPECT_EQ(voices, (std::set<QString>{"1", "2", "3", "4"}));
}

TEST_F(SeatMessagesTest, AWealthMultiplierShowsOnTheTable) {
  UserInfoFields fields = User(2, "left");
  fields.wealthMultiplier = 150;
  DispatchMessage(BuildUserInfo(fields));
  EXPECT_EQ(g_nWealthMultiplier, 150);
  EXPECT_EQ(form->lbwealth.Caption(), "150");
  EXPECT_TRUE(form->lbwealth.Visible());
  // 0x90000000 has its top bit set, so it would be negative as a signed 32-bit value; a positive
  // result shows the field is read unsigned.
  fields.wealthMultiplier = 0x90000000u;  // read unsigned
  DispatchMessage(BuildUserInfo(fields));
  EXPECT_GT(g_nWealthMultiplier, 0);
}

// --- Ready marks --------------------------------------------------------------------

TEST_F(SeatMessagesTest, ReadyMarksAndTheReset) {
  // None of the four users was seated ready, so each mark below comes from a ready message alone.
  SeatFour();
  // Cleared after seating so that only the ready messages can set it again.
  g_bTableReset = false;
  DispatchMessage(BuildUserReady("right", 1));
  EXPECT_TRUE(form->OK[3].Visible());
  DispatchMessage(BuildUserReady("left", 1));
  EXPECT_FALSE(g_bTableReset);
  // The unready message hides the mark, and the reset flag stays false until "top" is ready again.
  DispatchMessage(BuildUserReady("top", 0));
  EXPECT_FALSE(form->OK[2].Visible());
  DispatchMessage(BuildUserReady("top", 1));
  EXPECT_TRUE(g_bTableReset);
  g_bTableReset = false;
  // With a hand dealt, a ready mark still shows but does not set the reset flag.
  g_bHandDealt = true;
  DispatchMessage(BuildUserReady("own", 1));
  EXPECT_TRUE(form->OK[0].Visible());
  EXPECT_FALSE(g_bTableReset);
}

// --- User quit ------------------------------------------------------------------------

TEST_F(SeatMessagesTest, AQuitEmptiesTheSeatAndRestartsTheReadyPhase) {
  SeatFour();
  g_bTimeLimit = true;
  // ((9*60+5)*60+7)*1000 = 32707000 ms, which the quit notice prints unpadded as "9:5:7".
  host.SetTimeOfDay(((9 * 60 + 5) * 60 + 7) * 1000);
  // With adjust 1, "uop" matches the seat of "top": index 2 is emptied and the notice names
  // "nicktop". Ready countdown byte 1 gives a countdown of 10.
  DispatchMessage(BuildUserQuit({.account = "uop", .accountAdjust = 1, .readyCountdown = 1}));
  EXPECT_TRUE(g_atSeatHand[2].account.isEmpty());
  EXPECT_TRUE(g_atUserInfo[2].nickname.isEmpty());
  EXPECT_TRUE(form->Nid[2].Caption().isEmpty());
  EXPECT_EQ(g_nSeatedCount, 3);
  ASSERT_EQ(form->Sysmsg[0].ListCount(), 1);
  EXPECT_EQ(form->Sysmsg[0].List(0), QStringLiteral("nicktop退出了游戏 9:5:7"));
  EXPECT_TRUE(g_vWaitClockOn);
  EXPECT_EQ(g_nCountdown, 10);
  EXPECT_TRUE(form->TimerKeepAlive.Enabled());
  EXPECT_FALSE(host.ended);
}

TEST_F(SeatMessagesTest, QuitAccountsThatMatchNoSeat) {
  SeatFour();
  struct Case {
    const char* name;
    std::string account;
    uint8_t adjust;
  } cases[] = {{"unknown", "nobody", 0},
               {"adjusted below zero", std::string("\0eft", 4), 1},
               {"unadjusted", "meft", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Turned off each round, so a countdown still at 0 shows only that no seat was emptied and
    // nothing was reset.
    g_bTimeLimit = false;
    DispatchMessage(BuildUserQuit({.account = c.account, .accountAdjust = c.adjust}));
    EXPECT_EQ(g_nSeatedCount, 4);
    EXPECT_EQ(g_nCountdown, 0);
  }
}

TEST_F(SeatMessagesTest, TheOwnQuitEndsTheProgramAtOnce) {
  SeatFour();
  // The quit of the account at index 0 ends the program with status Left before anything is posted
  // to the lobby.
  EXPECT_THROW(DispatchMessage(BuildUserQuit({.account = "own"})), platform::ProgramEnded);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Left);
  EXPECT_TRUE(lobby.Posts().empty());
}

TEST_F(SeatMessagesTest, AQuitEndsASpectatorsWatchWithTheProgramsTitle) {
  SeatFour();
  g_bSpectator = true;
  g_bTimeLimit = true;
  EXPECT_THROW(DispatchMessage(BuildUserQuit({.account = "left"})), platform::ProgramEnded);
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].prompt, QStringLiteral("有用户退出，旁观结束！"));
  EXPECT_EQ(host.messageBoxes[0].style, platform::vbOKOnly);
  EXPECT_EQ(host.messageBoxes[0].title, QStringLiteral("鹤汀纸牌社"));
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Left);
  // A spectator's quit ends the program from a message box, and the ready wait clock stays off.
  EXPECT_FALSE(g_vWaitClockOn);  // a spectator gets no ready countdown
}

// Byte 1 gives 10, bytes 0 and 2 give 12, and with the boss-key window hidden the countdown is 1;
// the table is empty, so account "x" matches no seat, and the countdown still follows g_bTimeLimit
// here.
TEST_F(SeatMessagesTest, TheReadyCountdownAfterAQuit) {
  struct Case {
    uint8_t byte11;
    bool boss;
    int16_t want;
  } cases[] = {{1, false, 10}, {0, false, 12}, {2, false, 12}, {1, true, 1}};
  for (const Case& c : cases) {
    g_bTimeLimit = true;
    g_bBossKeyHidden = c.boss;
    DispatchMessage(BuildUserQuit({.account = "x", .readyCountdown = c.byte11}));
    EXPECT_EQ(g_nCountdown, c.want);
    EXPECT_EQ(form->Number.Caption(), QString::number(c.want));
  }
}

// --- Hand start -----------------------------------------------------------------------

TEST_F(SeatMessagesTest, TheNextHandTakesTheWealthMultiplier) {
  struct Case {
    float scale;
    double font;
  } cases[] = {{1.0f, 12}, {0.78125f, 11}};
  for (const Case& c : cases) {
    g_fScaleX = g_fScaleY = c.scale;
    g_nWealthMultiplier = 2;
    DispatchMessage(BuildRoundStart({.wealthMultiplier = 100}));
    EXPECT_EQ(g_nWealthMultiplier, 100);
    EXPECT_EQ(form->lbwealth.Caption(), "100");
    EXPECT_DOUBLE_EQ(form->lbwealth.font().pointSizeF(), c.font);
  }
  // A table already at multiplier 0 keeps 0 and hides the label, even though the message carries
  // 5.
  g_nWealthMultiplier = 0;
  DispatchMessage(BuildRoundStart({.wealthMultiplier = 5}));
  EXPECT_EQ(g_nWealthMultiplier, 0);
  EXPECT_FALSE(form->lbwealth.Visible());
}

TEST_F(SeatMessagesTest, TheSeatChangeBannerIsPreparedOncePerWaitingPhase) {
  g_bTimeLimit = true;
  // A seat change marks the shuffle as pending without showing it and clears the time limit; only
  // a later shuffleShow shows the image and starts its timer.
  DispatchMessage(BuildRoundStart({.seatChange = 1}));
  EXPECT_TRUE(g_bSeatChangeRequested && g_bShufflePending);
  EXPECT_FALSE(form->ImgShuffle.Visible());
  EXPECT_FALSE(g_bTimeLimit);
  g_bTimeLimit = true;
  DispatchMessage(BuildRoundStart({.shuffleShow = 1}));
  EXPECT_TRUE(form->ImgShuffle.Visible());
  EXPECT_TRUE(form->TimerShuffle.Enabled());
}

TEST_F(SeatMessagesTest, AnotherSeatLackingGoldIsOnlyReported) {
  SeatFour();
  bool disconnected = false;
  services::leaveHooks.DisconnectAndReset = [&] { disconnected = true; };
  // Status 3 with seat bit 4 names index 2's user as lacking gold; as that is another seat, it is
  // only reported and nothing disconnects.
  DispatchMessage(BuildRoundStart({.status = 3, .seatBits = 4}));
  ASSERT_EQ(form->Sysmsg[0].ListCount(), 1);
  EXPECT_EQ(form->Sysmsg[0].List(0), QStringLiteral("玩家nicktop金币不够，退出游戏！"));
  EXPECT_FALSE(disconnected);
  g_dispatchHooks = {};
}

TEST_F(SeatMessagesTest, ASeatLackingGoldEndsASpectatorsWatchWithTheProgramsTitle) {
  SeatFour();
  g_bSpectator = true;
  // For a spectator the same report ends the watch with a message box and status Left.
  EXPECT_THROW(DispatchMessage(BuildRoundStart({.status = 3, .seatBits = 4})), platform::ProgramEnded);
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].prompt, QStringLiteral("有用户退出，旁观结束！"));
  EXPECT_EQ(host.messageBoxes[0].title, QStringLiteral("鹤汀纸牌社"));
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Left);
}

// The board opens over the table where it stands, also after the player
// dragged it (the window system moved it).
TEST_F(SeatMessagesTest, TheOwnSeatLackingGoldShowsTheScoreBoardOverTheTable) {
  SeatFour();
  form->SetWindowState(table_window::vbNormal);
  form->Show();
  QApplication::processEvents();
  // The window is moved through its QWindow, as the window system would move it, and events are
  // processed so the form's geometry catches up before the board is placed.
  form->windowHandle()->setPosition(QPoint(310, 120));
  QApplication::processEvents();
  DispatchMessage(BuildRoundStart({.status = 3, .seatBits = 1}));
  const QWidget& board = *settlement::Score;
  EXPECT_TRUE(board.isVisible());
  const QPoint middle = QRect(QPoint(310, 120), form->size()).center();
  // The Manhattan limit of 2 allows one pixel of rounding on each axis.
  EXPECT_LE((board.geometry().center() - middle).manhattanLength(), 2);  // to within a pixel each way
}

TEST_F(SeatMessagesTest, TheOwnSeatLackingGoldLeavesTheTable) {
  SeatFour();
  std::vector<std::string> calls;
  services::leaveHooks.DisconnectAndReset = [&] { calls.push_back("disconnect"); };
  g_dispatchHooks.StopReconnectTimers = [&] { calls.push_back("reconnect off"); };
  services::leaveHooks.SendLeaveTable = [&] { calls.push_back("leave"); };
  g_vSessionUp = true;
  DispatchMessage(BuildRoundStart({.status = 3, .seatBits = 1, .seatChange = 1}));
  // For the own seat the order is fixed: reconnect timers off, then disconnect, then send the
  // leave.
  EXPECT_EQ(calls, (std::vector<std::string>{"reconnect off", "disconnect", "leave"}));
  EXPECT_FALSE(g_vSessionUp);
  EXPECT_EQ(services::frmOtherExit->Label1.Caption(),
            QStringLiteral("您的金币不够，请更换房间或充值后继续游戏！"));
  // Index 1 comes out empty as well, with seatChange set.
  EXPECT_TRUE(g_atSeatHand[1].account.isEmpty());
  // The hooks capture the local vector by reference, so they are cleared before it goes out of
  // scope.
  g_dispatchHooks = {};
  services::leaveHooks = {};
}

}  // namespace
