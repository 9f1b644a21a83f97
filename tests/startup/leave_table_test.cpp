/*
 * Covers the ways out of a table. The exit dialog's confirm sends a leave frame, waits, then
 * closes the socket and restores the lobby. TearDownTable empties every seat. When the server ends
 * the table, DisconnectAndReset empties only the other seats and shows a notice, whose OK and
 * Cancel either go back to the lobby or keep the closed table. SetUp fills four seats, shows the
 * wealth label, sets a normal window and clears the lobby's events, so only commands a test causes
 * are counted.
 */
#include "startup/leave_table.h"

#include "client_test.h"
#include "shared/messages.h"
#include "table_window/picture_tables.h"
#include "table_window/window_chrome.h"

using namespace services;
using namespace startup;
using namespace shared;

namespace {

class LeaveTableTest : public testsupport::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // Seat 0 is the player's own. Its seat bit 2 is the one the leave frame carries in
    // BuildLeave(2).
    g_atSeatHand[0].seatBit = 2;
    for (int seat = 0; seat < 4; ++seat) {
      g_atSeatHand[seat].account = QStringLiteral("user%1").arg(seat);
      g_atUserInfo[seat].nickname = QStringLiteral("玩家%1").arg(seat);
      g_atUserInfo[seat].gold = 100;
      g_atUserInfo[seat].voiceNo = QStringLiteral("1");
      // A dialect code is set so teardown can be shown to leave it alone.
      g_atUserInfo[seat].dialectCode = QStringLiteral("0010");
      form->Nid[seat].SetCaption(g_atUserInfo[seat].nickname);
      form->OK[seat].SetVisible(true);
    }
    // Nonzero wealth, so the teardown's zeroing is visible.
    g_anSeatWealth = {2, 3, 0, 0};
    form->lbwealth.SetVisible(true);
    form->SetWindowState(table_window::vbNormal);
    lobby.events.clear();
  }
};

}  // namespace

// The probe at 300 ms finds the socket still connected, and the whole confirm takes at least 400
// ms before the socket closes. The leave is sent, given time to go out, and only then dropped.
TEST_F(LeaveTableTest, ConfirmingTheExitDialogWhileConnectedSendsTheLeaveFrameThenCloses) {
  Connect();
  int stateWhenWaited = -1;
  host.After(300, [&] { stateWhenWaited = socket->state; });
  const uint64_t start = host.ElapsedMs();
  frmExit->pbCloseMe_Click();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], BuildLeave(2));                          // token 0
  EXPECT_EQ(stateWhenWaited, platform::Winsock::sckConnected);  // still open 0.3 s later
  EXPECT_GE(host.ElapsedMs() - start, 400u);
  EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
  EXPECT_TRUE(g_bLeaving);
  EXPECT_FALSE(g_bReconnectAllowed);
}

// After a reconnect the socket is still open at 700 ms, a longer wait than the 300 ms checked
// above.
TEST_F(LeaveTableTest, AfterAReconnectTheLeaveFrameGetsLongerToLeave) {
  Connect();
  g_bReconnected = true;
  int stateWhenWaited = -1;
  host.After(700, [&] { stateWhenWaited = socket->state; });
  frmExit->pbCloseMe_Click();
  EXPECT_EQ(stateWhenWaited, platform::Winsock::sckConnected);
  EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
}

// With no connection nothing is written, but the window still minimises and the lobby is restored.
TEST_F(LeaveTableTest, ConfirmingWhileDisconnectedSendsNothingButCleansUp) {
  frmExit->pbCloseMe_Click();
  EXPECT_TRUE(socket->writes.empty());
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
}

// Ending here carries the Left status, unlike the Failed endings of start-up errors.
TEST_F(LeaveTableTest, ConfirmingWithTheLobbyGoneEndsTheProgram) {
  lobby.windows.clear();
  EXPECT_THROW(frmExit->pbCloseMe_Click(), platform::ProgramEnded);
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Left);  // the player's own will
}

// The warning picture Pic2 shows only for a seated player during a hand; a spectator, or anyone
// outside a hand, gets Pic1.
TEST_F(LeaveTableTest, TheExitDialogWarnsOnlySeatedPlayersDuringAHand) {
  const struct {
    bool hand, spectator, warns;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
  for (const auto& c : cases) {
    g_bHandInProgress = c.hand;
    g_bSpectator = c.spectator;
    frmExit->Form_Load();
    EXPECT_EQ(frmExit->Background.Picture(), (c.warns ? frmExit->Pic2 : frmExit->Pic1).Picture())
        << c.hand << c.spectator;
  }
  EXPECT_EQ(frmExit->pbCloseMe.PictureResource(), table_window::GifNumberAt(g_asDialogButtonGif, 0));
  EXPECT_EQ(frmExit->pbCancel.PictureResource(), table_window::GifNumberAt(g_asDialogButtonGif, 2));
}

// Each seat's user, labels and ready mark are emptied, yet the dialect code stays. Wealth is
// zeroed and hidden, the socket closed, the pump stopped, button 2 locked and the window
// minimised.
TEST_F(LeaveTableTest, TearDownEmptiesEverySeatAndTheWealthDisplay) {
  Connect();
  g_bHandInProgress = true;
  const uint32_t generation = g_nTableGeneration;
  TearDownTable();
  EXPECT_EQ(g_nTableGeneration, generation + 1);  // a waiting deal learns the table is gone
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_TRUE(g_atSeatHand[seat].account.isEmpty());
    EXPECT_EQ(g_atSeatHand[seat].seatBit, 0);
    EXPECT_TRUE(g_atUserInfo[seat].nickname.isEmpty());
    EXPECT_TRUE(g_atUserInfo[seat].voiceNo.isEmpty());
    EXPECT_EQ(g_atUserInfo[seat].gold, 0);
    EXPECT_EQ(g_atUserInfo[seat].dialectCode, "0010");  // left as it was
    EXPECT_TRUE(form->Nid[seat].Caption().isEmpty());
    EXPECT_FALSE(form->OK[seat].Visible());
  }
  EXPECT_EQ(form->lbwealth.Caption(), "0");
  EXPECT_FALSE(form->lbwealth.Visible());
  EXPECT_EQ(g_anSeatWealth, (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
  EXPECT_TRUE(Sent().empty());  // tearing down sends nothing by itself
  EXPECT_FALSE(form->TimerBong.Enabled());
  EXPECT_TRUE(g_abAnNiuLocked[2]);
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
}

// Worked numbers: the write positions 544 and 100 both return to 0, a single 2000 ms sleep comes
// before the notice, and the own seat's account stays.
TEST_F(LeaveTableTest, TheServerEndingTheTableShowsTheNoticeAfterTwoSeconds) {
  Connect();
  g_nSendWrite = 544;
  g_nRecvWrite = 100;
  frmOtherExit->Label1.SetCaption(QStringLiteral("服务器关闭了牌桌"));
  DisconnectAndReset();
  EXPECT_EQ(host.sleeps, (std::vector<int>{2000}));
  EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
  EXPECT_TRUE(g_bTableClosed);
  EXPECT_EQ(g_nSendWrite, 0);
  EXPECT_EQ(g_nRecvWrite, 0);
  EXPECT_EQ(g_atSeatHand[0].account, "user0");  // the own seat stays until the player answers
  EXPECT_TRUE(g_atSeatHand[1].account.isEmpty());
  EXPECT_EQ(g_atUserInfo[1].voiceNo, "1");
  EXPECT_TRUE(frmOtherExit->isVisible());
}

// Closed by the server, the other seats lose their users and ready marks;
// their labels and voice numbers stay, and the own seat stays whole.
TEST_F(LeaveTableTest, TheServerEndingTheTableEmptiesOnlyTheOtherSeatsRecords) {
  // The other seats lose their users and ready marks, but keep their labels and voice numbers; the
  // own seat stays whole.
  Connect();
  DisconnectAndReset();
  for (int seat = 1; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_TRUE(g_atSeatHand[seat].account.isEmpty());
    EXPECT_TRUE(g_atUserInfo[seat].nickname.isEmpty());
    EXPECT_EQ(g_atUserInfo[seat].gold, 0);
    EXPECT_EQ(g_atUserInfo[seat].voiceNo, "1");
    EXPECT_EQ(form->Nid[seat].Caption(), QStringLiteral("玩家%1").arg(seat));
    EXPECT_FALSE(form->OK[seat].Visible());
  }
  EXPECT_EQ(g_atUserInfo[0].nickname, QStringLiteral("玩家0"));
  EXPECT_TRUE(form->OK[0].Visible());
}

// OK clears the own seat that DisconnectAndReset kept, then minimises and restores the lobby.
TEST_F(LeaveTableTest, TheNoticesOkGoesBackToTheLobby) {
  frmOtherExit->show();
  frmOtherExit->imgOK_Click();
  EXPECT_FALSE(frmOtherExit->isVisible());
  EXPECT_TRUE(g_atSeatHand[0].account.isEmpty());
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
}

// Cancel is ignored during a hand. Outside one, it hides the notice and brings the window back to
// normal, while the table stays marked closed.
TEST_F(LeaveTableTest, TheNoticesCancelKeepsTheClosedTableOutsideAHand) {
  form->SetWindowState(table_window::vbMinimized);
  frmOtherExit->show();
  g_bHandInProgress = true;
  frmOtherExit->imgCancel_Click();
  EXPECT_TRUE(frmOtherExit->isVisible());  // ignored during a hand
  g_bHandInProgress = false;
  frmOtherExit->imgCancel_Click();
  EXPECT_FALSE(frmOtherExit->isVisible());
  EXPECT_TRUE(g_bTableClosed);
  EXPECT_EQ(form->WindowState(), table_window::vbNormal);
}

// Button 8 and the frame's close image both only open the dialog, and the seats stay filled.
TEST_F(LeaveTableTest, TheExitButtonAndTheFramesCloseButtonOpenTheExitDialog) {
  form->AnNiu.Click(8);
  EXPECT_TRUE(frmExit->isVisible());
  frmExit->pbCancel_Click();
  EXPECT_FALSE(frmExit->isVisible());
  table_window::ImgClose_Click(0);
  EXPECT_TRUE(frmExit->isVisible());
  EXPECT_TRUE(g_atSeatHand[1].account == "user1");  // nothing left yet
}

// With a blank title the lobby is never looked up, so a missing lobby window cannot end the
// program.
TEST_F(LeaveTableTest, WithABlankLobbyTitleLeavingNeverEndsTheProgram) {
  g_sLobbyTitle.clear();  // hosted mode without a lobby title
  lobby.windows.clear();
  frmExit->pbCloseMe_Click();
  EXPECT_FALSE(host.ended);
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  EXPECT_TRUE(lobby.events.empty());
}
