/*
 * Tests TimerBong_Timer, the table's pump tick. On each tick it may send one queued frame,
 * dispatch received frames, send the login once connected, watch for a lost connection, blink the
 * chat button, hide speech bubbles and run a silence watchdog. Frames reach it through
 * QueueMessage and AppendReceivedBytes, and it shares their globals: the ring indices,
 * g_vLoginQueued, g_vSessionUp and g_bGameDataMode. The login has to go out before anything else
 * is sent from the send ring. A run-time failure inside a tick restores the lobby and ends the
 * program.
 */
#include "startup/pump.h"

#include "client_test.h"
#include "services/lobby_window.h"
#include "services/net_rings.h"
#include "shared/frame_bytes.h"
#include "shared/messages.h"
#include "startup/login_frame.h"
#include "startup/receive_ring.h"
#include "support/frame_builder.h"
#include "table_window/picture_tables.h"

using namespace services;
using namespace startup;
using namespace shared;
using testsupport::FrameBuilder;

namespace {

class PumpTest : public testsupport::ClientTest {
 protected:
  void Ticks(int n) {
    // Runs the tick handler directly n times.
    for (int i = 0; i < n; ++i) TimerBong_Timer();
  }
  void Queue(MessageFrame frame) { ASSERT_TRUE(QueueMessage(frame)); }
  // Turns on game-data mode before appending, so the bytes reach the receive ring rather than the
  // proxy ring.
  void Arrive(const MessageFrame& frame) {
    g_bGameDataMode = true;
    AppendReceivedBytes(FrameBytes(frame));
  }
  // The message numbers of the socket's writes, oldest first.
  std::vector<int> SentNumbers() const {
    std::vector<int> out;
    for (const auto& f : Sent()) out.push_back(f.MsgNo());
    return out;
  }
};

}  // namespace

TEST_F(PumpTest, SendsOneQueuedFramePerTickWhileConnected) {
  g_bGameDataMode = true;
  Queue(BuildPass(0));
  Queue(BuildKeepAlive(0));
  Ticks(1);
  // Queued frames stay in the ring while the socket is down; after Connect they leave one per
  // tick.
  EXPECT_TRUE(Sent().empty());  // not connected: the frames wait
  Connect();
  Ticks(1);
  EXPECT_EQ(SentNumbers(), (std::vector<int>{MsgPlay}));
  Ticks(1);
  EXPECT_EQ(SentNumbers(), (std::vector<int>{MsgPlay, MsgKeepAlive}));
  Ticks(1);
  EXPECT_FALSE(g_vSendPending);
  // The tick turns the timer back on even after the ring is drained.
  EXPECT_TRUE(form->TimerBong.Enabled());  // every tick switches the pump on again
}

TEST_F(PumpTest, QueuedFramesWaitForTheLoginAndForGameMode) {
  host.programFolder = QStringLiteral("/nonexistent");
  BuildLoginFrame("zhang", "key");
  // A frame queued before this table's login must not overtake it. Three connected ticks send
  // nothing until game mode is on. Then the login goes first and the ready follows on the next
  // tick.
  Queue(BuildReady(0));  // a ready left over from the last table
  g_vLoginQueued = true;
  Connect();
  Ticks(3);
  EXPECT_TRUE(Sent().empty());  // not before the login
  g_bGameDataMode = true;
  Ticks(1);
  EXPECT_EQ(SentNumbers(), (std::vector<int>{MsgLogin}));
  Ticks(1);
  EXPECT_EQ(SentNumbers(), (std::vector<int>{MsgLogin, MsgReady}));

  // Outside game mode the ring is not read, so four ticks send nothing and the keep-alive waits
  // for game mode.
  g_bGameDataMode = false;  // a proxy handshake: nothing from the ring
  Queue(BuildKeepAlive(0));
  Ticks(4);
  EXPECT_EQ(Sent().size(), 2u);
  g_bGameDataMode = true;
  Ticks(1);
  EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(PumpTest, ArmedItemCommandsAreHeldOnce) {
  g_bGameDataMode = true;
  Connect();
  // While armed, the first item 129 command is kept in g_abyHeldItem129 instead of sent, and the
  // arming is cleared. The second copy and the 4608 command are sent. That gives two writes, with
  // the 4608 one second.
  g_bHoldItem129 = true;
  const MessageFrame item129 = BuildItemCommand(129);
  Queue(item129);
  Queue(item129);
  Queue(BuildItemCommand(4608));  // sub-code above 386
  Ticks(3);
  EXPECT_EQ(SentNumbers(), (std::vector<int>{MsgItemCommand, MsgItemCommand}));
  EXPECT_FALSE(g_bHoldItem129);
  EXPECT_EQ(ItemCommandSubCode(g_abyHeldItem129), 129);
  EXPECT_EQ(ItemCommandSubCode(Sent()[1]), 4608);
}

TEST_F(PumpTest, TheLeaveFrameSendsThePlayerBackToTheLobby) {
  g_bGameDataMode = true;
  Connect();
  form->SetWindowState(table_window::vbNormal);
  // Clearing the events keeps out the minimise logged when the table was shown, so only the
  // leave's SC_RESTORE is checked.
  lobby.events.clear();  // showing the table minimised the lobby
  Queue(BuildLeave(0));
  Ticks(1);
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
}

// Two frames arrive together. The receive check first runs on tick 2 and dispatches token 1. The
// frame still waiting makes it a backlog, so tick 3 dispatches token 2 at once.
TEST_F(PumpTest, ReceivedFramesAreDispatchedEverySecondTickOrAtOnceWhileABacklogDrains) {
  Arrive(FrameBuilder(200).Token(1, 0));
  Arrive(FrameBuilder(200).Token(2, 0));
  Ticks(1);
  EXPECT_EQ(g_abyToken[0], 0);  // the first check comes on the second tick
  Ticks(1);
  EXPECT_EQ(g_abyToken[0], 1);
  Ticks(1);
  EXPECT_EQ(g_abyToken[0], 2);  // backlog: the very next tick
}

TEST_F(PumpTest, AServerSendingEveryTickIsStillDispatched) {
  // Arrivals only delay the receive check while no whole frame waits.
  for (uint8_t i = 1; i <= 20; ++i) {
    Arrive(FrameBuilder(200).Token(i, 0));
    Ticks(1);
  }
  // Twenty ticks each bring a frame, and at least ten are dispatched anyway. Forty more ticks
  // dispatch the rest and empty the ring.
  EXPECT_GE(g_abyToken[0], 10);
  Ticks(40);
  EXPECT_EQ(g_abyToken[0], 20);
  EXPECT_EQ(RingFill(g_nRecvRead, g_nRecvWrite), 0);
}

// With 200 bytes of a frame in the ring, two ticks dispatch nothing. The rest of the frame
// completes it, and two more ticks dispatch token 9.
TEST_F(PumpTest, AFrameIsDispatchedOnlyOnceAllOfItArrived) {
  const MessageFrame frame = FrameBuilder(200).Token(9, 0);
  const QByteArray bytes = FrameBytes(frame);
  g_bGameDataMode = true;
  AppendReceivedBytes(bytes.left(200));
  Ticks(2);
  EXPECT_EQ(g_abyToken[0], 0);
  AppendReceivedBytes(bytes.mid(200));
  Ticks(2);
  EXPECT_EQ(g_abyToken[0], 9);
}

// While a result is pending, the user quit is taken into g_abyDispatchFrame but held there. The
// chat behind it waits too. Once the result clears, the held frame goes on the very next tick, and
// the chat goes one tick later.
TEST_F(PumpTest, AUserQuitWaitsAtTheHeadOfTheRingWhileAResultIsOnShow) {
  g_bResultPending = true;
  Arrive(FrameBuilder(MsgUserQuit).Token(5, 0));
  Arrive(FrameBuilder(MsgChat).Token(6, 0));
  Ticks(6);
  EXPECT_EQ(g_abyToken[0], 0);  // neither the quit nor the chat behind it
  EXPECT_EQ(g_abyDispatchFrame.MsgNo(), MsgUserQuit);
  g_bResultPending = false;
  Ticks(1);  // the held frame counts as a backlog
  EXPECT_EQ(g_abyToken[0], 5);
  Ticks(1);
  EXPECT_EQ(g_abyToken[0], 6);
}

TEST_F(PumpTest, WhileNotConnectedTheLoginStepOnlyTellsTheLobby) {
  BuildLoginFrame("zhang", "key");
  g_vLoginQueued = true;
  Ticks(12);
  // Twelve ticks with no connection give three "not connected" posts, one every fourth tick, and
  // no socket writes.
  EXPECT_EQ(lobby.Posts().size(), 3u);  // every 4 ticks
  for (const auto& p : lobby.Posts()) EXPECT_EQ(p.message, LobbyTableNotConnected);
  EXPECT_TRUE(socket->writes.empty());
}

TEST_F(PumpTest, OnceConnectedTheLoginGoesOutDirectly) {
  // An unknown program folder means no dialect file, so the login carries dialect code 10.
  host.programFolder = QStringLiteral("/nonexistent");  // no dialect file: code 10
  BuildLoginFrame("zhang", "key");
  g_vLoginQueued = true;
  Connect();
  Ticks(4);
  ASSERT_EQ(socket->writes.size(), 1u);
  const MessageFrame login = Sent().at(0);
  EXPECT_EQ(login.MsgNo(), MsgLogin);
  EXPECT_EQ(login.U32BE(wire::login::kDialectCode), 10u);
  EXPECT_EQ(lobby.Posts().size(), 2u);
  EXPECT_EQ(lobby.Posts()[0].message, LobbyTableNotConnected);
  EXPECT_EQ(lobby.Posts()[1].message, LobbyTableConnected);
  EXPECT_TRUE(g_bLoginSent);
  EXPECT_TRUE(g_vSessionUp);
  EXPECT_FALSE(g_vLoginQueued);
  // A plain login goes out with no sleep; only a reconnect frame waits first.
  EXPECT_TRUE(host.sleeps.empty());
}

TEST_F(PumpTest, TheLoginGoesOutWhenTheConnectionComesUpNotOnALaterTick) {
  host.programFolder = QStringLiteral("/nonexistent");
  BuildLoginFrame("zhang", "key");
  g_vLoginQueued = true;
  // With the pump already on, completing the connection sends the login at once, inside the
  // connect event. The later ticks neither send it again nor post again.
  form->TimerBong.SetEnabled(true);  // as the start-up and the lobby's connect order leave it
  Ticks(4);                          // connecting: the lobby hears "not connected"
  ASSERT_EQ(lobby.Posts().size(), 1u);
  socket->CompleteConnect();
  ASSERT_EQ(SentNumbers(), (std::vector<int>{MsgLogin}));
  EXPECT_EQ(Sent().at(0).U32BE(wire::login::kDialectCode), 10u);
  // The login section's own order: "not connected", "connected", the frame.
  ASSERT_EQ(lobby.Posts().size(), 3u);
  EXPECT_EQ(lobby.Posts()[1].message, LobbyTableNotConnected);
  EXPECT_EQ(lobby.Posts()[2].message, LobbyTableConnected);
  EXPECT_TRUE(g_bLoginSent);
  EXPECT_TRUE(g_vSessionUp);
  EXPECT_FALSE(g_vLoginQueued);
  Ticks(8);
  EXPECT_EQ(Sent().size(), 1u);  // sent once
  EXPECT_EQ(lobby.Posts().size(), 3u);
}

TEST_F(PumpTest, WithThePumpOffTheLoginWaitsForItsTick) {
  host.programFolder = QStringLiteral("/nonexistent");
  BuildLoginFrame("zhang", "key");
  // Changing the message number at kMsgNoOffset turns the login frame into a reconnect frame.
  g_abyLoginFrame[kMsgNoOffset] = MsgReconnect;
  g_vLoginQueued = true;
  // Off: switched off by a tick in progress, or left off by the item plug-in.
  form->TimerBong.SetEnabled(false);
  // With the timer off, the connect event sends nothing and posts nothing. The reconnect frame
  // waits for the fourth tick, after a 10 ms sleep.
  socket->CompleteConnect();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(lobby.Posts().empty());
  Ticks(4);
  EXPECT_EQ(SentNumbers(), (std::vector<int>{MsgReconnect}));
  EXPECT_EQ(host.sleeps, (std::vector<int>{10}));
}

TEST_F(PumpTest, AReconnectFrameWaitsTenMillisecondsFirst) {
  host.programFolder = QStringLiteral("/nonexistent");
  BuildLoginFrame("zhang", "key");
  g_abyLoginFrame[kMsgNoOffset] = MsgReconnect;
  g_vLoginQueued = true;
  Connect();
  Ticks(4);
  EXPECT_EQ(host.sleeps, (std::vector<int>{10}));
  EXPECT_EQ(Sent().at(0).MsgNo(), MsgReconnect);
}

TEST_F(PumpTest, ALostConnectionBeforeTheLoginWasAcceptedStartsNoReconnect) {
  g_vSessionUp = true;
  g_bLoggedIn = true;
  // A session that went down is only given up once g_bReconnectAllowed is set. Before that, three
  // ticks leave both flags as they are.
  Ticks(3);
  EXPECT_TRUE(g_vSessionUp);  // keeps watching
  EXPECT_TRUE(g_bLoggedIn);
  g_bReconnectAllowed = true;
  Ticks(1);
  EXPECT_FALSE(g_vSessionUp);
  EXPECT_FALSE(g_bLoggedIn);
}

TEST_F(PumpTest, ALostConnectionWithTheLobbyGoneEndsTheProgram) {
  g_vSessionUp = true;
  lobby.windows.clear();
  // With the session lost and no lobby window left, the tick ends the program with a failed
  // status.
  EXPECT_THROW(Ticks(1), platform::ProgramEnded);
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
}

TEST_F(PumpTest, TheChatButtonBlinksHoverFirstEveryEightTicks) {
  const int normal = table_window::GifNumberAt(g_asButtonGif, 2);
  const int hover = table_window::GifNumberAt(g_asButtonGif, 3);
  // Eight blinks, sampled every eight ticks, alternate hover and normal, starting with hover. The
  // ninth sample shows normal and blinking is off.
  g_nChatBlinkCount = 8;
  g_vChatBlinkOn = true;
  std::vector<int> shown;
  for (int step = 0; step < 9; ++step) {
    Ticks(8);
    shown.push_back(form->AnNiu[1].PictureResource());
  }
  EXPECT_EQ(shown, (std::vector<int>{hover, normal, hover, normal, hover, normal, hover, normal, normal}));
  EXPECT_FALSE(g_vChatBlinkOn);
}

TEST_F(PumpTest, BubblesOfOtherSeatsHideAfterFortyTicks) {
  for (int seat : {0, 2}) {
    SCOPED_TRACE(seat);
    form->Speak[seat].SetVisible(true);
    form->Words.SetVisible(true);
    g_nBubbleSeat = static_cast<int16_t>(seat);
    g_vBubbleOn = true;
    g_vBubbleTicks = 0;
    Ticks(39);
    EXPECT_TRUE(form->Words.Visible());
    Ticks(1);
    EXPECT_FALSE(form->Words.Visible());
    // Forty ticks hide the words for seat 0 and seat 2. Only the bubble of seat 0 stays visible.
    EXPECT_EQ(form->Speak[seat].Visible(), seat == 0);  // the own bubble stays
  }
}

TEST_F(PumpTest, TheSilenceWatchdogGivesTheTableUp) {
  g_bHandInProgress = true;
  g_vRecvPending = true;
  form->SetWindowState(table_window::vbNormal);
  lobby.events.clear();
  // One tick short of the limit, two ticks cross it. The table minimises, the lobby is restored,
  // the hand ends and the count resets to zero.
  g_nSilenceTicks = kSilenceLimitTicks - 1;
  Ticks(2);
  EXPECT_EQ(form->WindowState(), table_window::vbMinimized);
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
  EXPECT_FALSE(g_bHandInProgress);
  EXPECT_EQ(g_nSilenceTicks, 0);
}

TEST_F(PumpTest, ARunTimeFailureInATickRestoresTheLobbyAndEnds) {
  // An empty entry gives the blink no picture number. With the blink count at 7, the next tick is
  // the eighth, where the blink runs and fails.
  g_asButtonGif[2].clear();  // the blink finds no picture number
  g_nChatBlinkCount = 1;
  g_vChatBlinkOn = true;
  g_vBlinkTicks = 7;
  EXPECT_THROW(Ticks(1), platform::ProgramEnded);
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
}

// A title of spaces counts as blank, so a lost session with no lobby window neither ends the
// program nor sends the lobby anything.
TEST_F(PumpTest, WithABlankLobbyTitleALostConnectionDoesNotEndTheProgram) {
  g_sLobbyTitle = QStringLiteral("  ");
  lobby.windows.clear();
  g_vSessionUp = true;
  Ticks(3);
  EXPECT_FALSE(host.ended);
  EXPECT_TRUE(lobby.events.empty());
}
