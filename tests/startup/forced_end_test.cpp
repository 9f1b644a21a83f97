// The server's forced end (message 22) and the reconnect reply (message 29).
#include "dispatch/dispatch_message.h"
#include "platform/guard.h"
#include "services/notice_dialog.h"
#include "settlement/record_windows.h"
#include "shared/messages.h"
#include "startup/client_test.h"
#include "startup/reconnect.h"
#include "support/frame_builder.h"

using namespace dispatch;
using namespace shared;

namespace {

class ForcedEndTest : public testsupport::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Connect();
    g_bGameDataMode = true;
    g_vSessionUp = true;
    g_bReconnectAllowed = true;
    g_vWaitClockOn = true;
    g_bTableReset = true;
  }
  QString Notice() const { return services::frmOtherExit->Label1.Caption(); }
};

}  // namespace

TEST_F(ForcedEndTest, TheNoticeIsReadUpToItsZeroByte) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;  // from byte 16
    QString notice;
  } cases[] = {
      {"empty", {0}, QString()},
      {"ASCII", {'b', 'y', 'e', 0, 'x'}, QStringLiteral("bye")},
      {"GBK", {0xC4, 0xE3, 0xBA, 0xC3, 0}, QStringLiteral("你好")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::FrameBuilder frame(MsgForcedEnd);
    for (size_t i = 0; i < c.bytes.size(); ++i) frame.Byte(16 + i, c.bytes[i]);
    services::frmOtherExit->Label1.SetCaption(QStringLiteral("old"));
    DispatchMessage(frame);
    EXPECT_EQ(Notice(), c.notice);
    EXPECT_TRUE(services::frmOtherExit->isVisible());
  }
}

TEST_F(ForcedEndTest, ANoticeWithoutAZeroByteEndsWithTheFieldOrTheCharacterOnItsEdge) {
  MessageFrame frame = MessageFrame::WithMsgNo(MsgForcedEnd);
  for (size_t i = 16; i < 215; ++i) frame[i] = 'a';
  frame[215] = 0xC4;  // a character starting on the last byte takes byte 216
  frame[216] = 0xE3;
  frame[217] = 'z';
  DispatchMessage(frame);
  EXPECT_EQ(Notice(), QString(199, QLatin1Char('a')) + QStringLiteral("你"));
}

TEST_F(ForcedEndTest, TheTableIsDroppedWithoutAReconnectOrALeaveFrame) {
  struct Case {
    const char* name;
    int windowState;
    bool handInProgress;
    bool driverRunning;
    std::vector<int> sleeps;  // the score list's pause, then the disconnect's
  } cases[] = {
      {"idle at a shown table", table_window::vbNormal, false, false, {2000, 2000}},
      {"during a hand", table_window::vbNormal, true, false, {2000, 2000}},
      {"minimised", table_window::vbMinimized, false, false, {2000}},
      {"while reconnecting", table_window::vbNormal, true, true, {2000, 2000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    host.sleeps.clear();
    form->SetWindowState(c.windowState);
    g_bHandInProgress = c.handInProgress;
    if (c.driverRunning) startup::StartReconnectDriver();
    DispatchMessage(testsupport::FrameBuilder(MsgForcedEnd).Text(16, 200, QStringLiteral("table closed")));
    EXPECT_EQ(Notice(), QStringLiteral("table closed"));  // also while minimised
    EXPECT_EQ(settlement::Hero->isVisible(), c.windowState == table_window::vbNormal);
    EXPECT_EQ(host.sleeps, c.sleeps);
    EXPECT_FALSE(g_vSessionUp);
    EXPECT_FALSE(g_vWaitClockOn);
    EXPECT_FALSE(g_bHandInProgress);
    EXPECT_FALSE(g_bTableReset);
    EXPECT_FALSE(g_bReconnectAllowed);
    EXPECT_TRUE(g_bTableClosed);
    EXPECT_FALSE(startup::ReconnectDriverRunning());
    EXPECT_EQ(socket->state, platform::Winsock::sckClosed);
    EXPECT_TRUE(Sent().empty());  // the socket was closed before the leave
    EXPECT_TRUE(services::frmOtherExit->isVisible());
    EXPECT_FALSE(host.ended);
  }
}

TEST_F(ForcedEndTest, AnAcceptedReconnectGoesOnWhereTheTableWas) {
  g_abyToken = {5, 6};
  g_bLoginSent = true;
  g_bHandInProgress = true;
  form->Sysmsg[1].AddItem(QStringLiteral("x"));
  DispatchMessage(testsupport::FrameBuilder(BuildReconnectReply(1)).Token(9, 9));
  EXPECT_TRUE(g_bLoggedIn);
  EXPECT_TRUE(g_bReconnected);
  EXPECT_FALSE(g_bLoginSent);  // else the lobby's close request is refused for ever
  EXPECT_TRUE(g_bHandInProgress);
  EXPECT_EQ(g_abyToken, (std::array<uint8_t, 2>{5, 6}));
  EXPECT_EQ(form->Sysmsg[0].List(0), QStringLiteral("正在重连服务器，请等待...！"));
  EXPECT_EQ(form->Sysmsg[1].ListCount(), 0);
  EXPECT_FALSE(host.ended);
}

TEST_F(ForcedEndTest, ARefusedReconnectRestoresTheLobbyAndEnds) {
  struct Case {
    uint8_t status;
    int windowState;
  } cases[] = {{0, table_window::vbNormal}, {2, table_window::vbNormal}, {0, table_window::vbMinimized}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.status) << " " << c.windowState);
    TearDown();
    SetUp();
    host.ended = false;
    lobby.events.clear();
    form->SetWindowState(c.windowState);
    services::frmOtherExit->Label1.SetCaption(QStringLiteral("old"));
    platform::RunGuarded("test", [&] { DispatchMessage(BuildReconnectReply(c.status)); });
    EXPECT_TRUE(host.ended);
    EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
    EXPECT_EQ(lobby.SysCommands().back(), platform::SC_RESTORE);
    const bool shown = c.windowState == table_window::vbNormal;
    EXPECT_EQ(Notice(), shown ? QStringLiteral("重连服务器失败，退出后请重新入座！") : QStringLiteral("old"));
    EXPECT_EQ(services::frmOtherExit->isVisible(), shown);
  }
}
