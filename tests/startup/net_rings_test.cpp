/*
 * Tests the two byte rings that sit between the table and its socket. QueueMessage copies outgoing
 * frames into the send ring and TakeQueuedFrame hands them back in order. Chat frames are checked
 * and rewritten on the way in. AppendReceivedBytes stores raw arrivals in the receive ring, or in
 * the proxy ring while the handshake is under way. The shared globals g_vSendPending,
 * g_vRecvPending and the read and write indices show each ring's state, and ResetNetRings empties
 * both rings.
 */
#include "services/net_rings.h"

#include <gtest/gtest.h>

#include "platform/guard.h"
#include "shared/frame_bytes.h"
#include "shared/gbk.h"
#include "shared/messages.h"
#include "startup/receive_ring.h"
#include "support/frame_builder.h"
#include "support/table_test.h"

using namespace services;
using namespace startup;
using namespace shared;
using testsupport::FrameBuilder;

namespace {

class NetRingsTest : public testsupport::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    g_sLobbyTitle = QStringLiteral("蔚可山庄");
    // Game-data mode sends arrivals to the receive ring; HandshakeBytesGoToTheProxyRing turns it
    // off to reach the proxy ring.
    g_bGameDataMode = true;
  }
  // Takes every queued frame from the send ring, oldest first, until TakeQueuedFrame reports the
  // ring empty.
  std::vector<MessageFrame> Drain() {
    std::vector<MessageFrame> out;
    MessageFrame f;
    while (TakeQueuedFrame(f)) out.push_back(f);
    return out;
  }
  // A chat frame of a kind, with a byte set that no field of it names.
  static MessageFrame Chat(uint32_t kind = 0) {
    // The default kind 0 is neither item relay nor dialect, and no text is set, so this frame on
    // its own is refused.
    return FrameBuilder(MsgChat).U32BE(wire::chat::kKind, kind).Byte(kUnnamedByte, 0xAA);
  }
  static constexpr size_t kUnnamedByte = 250;
};

}  // namespace

TEST_F(NetRingsTest, FramesLeaveInTheOrderQueued) {
  MessageFrame a = BuildPass(0), b = BuildKeepAlive(0);
  EXPECT_TRUE(QueueMessage(a));
  EXPECT_TRUE(QueueMessage(b));
  EXPECT_TRUE(g_vSendPending);
  const auto out = Drain();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].MsgNo(), MsgPlay);
  EXPECT_EQ(out[1].MsgNo(), MsgKeepAlive);
}

// The send ring holds a copy made before the token is written. Only the caller's buffer gets the
// token, so a reused buffer carries the token from the first call into the second copy.
TEST_F(NetRingsTest, TheTokenGoesIntoTheCallersBufferAfterTheCopy) {
  g_abyToken = {0x12, 0x34};
  MessageFrame frame = BuildPass(0);
  QueueMessage(frame);
  EXPECT_EQ(frame[kTokenOffset], 0x12);  // the caller's buffer now holds the token
  EXPECT_EQ(frame[kTokenOffset + 1], 0x34);
  QueueMessage(frame);  // reused buffer: carries the token stamped before
  const auto out = Drain();
  // The first copy was taken before stamping, so its token is still zero.
  EXPECT_EQ(out[0].Token(), 0);
  EXPECT_EQ(out[1][kTokenOffset], 0x12);
}

// Without chat text and without g_bRawFrame, a plain chat has nothing to send. Nothing is queued
// and neither pending flag is raised.
TEST_F(NetRingsTest, ChatWithoutTextOrRawFlagIsNotQueued) {
  MessageFrame frame = Chat();
  EXPECT_FALSE(QueueMessage(frame));
  EXPECT_FALSE(g_vSendPending);
  EXPECT_FALSE(g_bRawFrame);
  EXPECT_TRUE(Drain().empty());
}

// An item-relay chat skips the text rewrite: it is queued byte for byte, and g_sChatText is
// neither read nor cleared.
TEST_F(NetRingsTest, ItemRelayChatIsQueuedAsBuilt) {
  g_sChatText = "untouched";
  MessageFrame frame = Chat(kChatKindItemRelay1);
  const MessageFrame built = frame;
  EXPECT_TRUE(QueueMessage(frame));
  EXPECT_EQ(Drain().at(0), built);
  EXPECT_EQ(g_sChatText, "untouched");
}

// 150 characters go in but only 100 are written. Each is two GBK bytes, so the text field is
// filled to kTextWidth. Every byte after it, including the kind and the token, comes out zero, and
// the text global is emptied.
TEST_F(NetRingsTest, ChatTextIsCutToOneHundredCharactersAndTheRestZeroed) {
  g_sChatText = QString(150, QChar(0x4E2D));  // 中 x 150
  MessageFrame frame = Chat(7);
  QueueMessage(frame);
  const MessageFrame sent = Drain().at(0);
  const std::string two = Utf8ToGbk("中");
  using namespace wire::chat;
  for (size_t i = kText; i < kText + kTextWidth; i += 2) {
    ASSERT_EQ(sent[i], static_cast<uint8_t>(two[0])) << i;
    ASSERT_EQ(sent[i + 1], static_cast<uint8_t>(two[1])) << i;
  }
  // The whole tail is zeroed, so the kind 7 written by Chat() and any token are gone.
  for (size_t i = kText + kTextWidth; i < kFrameSize; ++i) ASSERT_EQ(sent[i], 0) << i;  // kind and token too
  EXPECT_TRUE(g_sChatText.isEmpty());
}

TEST_F(NetRingsTest, RawChatKeepsItsBytesAfterTheText) {
  g_bRawFrame = true;
  // With the raw flag and no text, the frame goes out unchanged and the flag is cleared after one
  // use.
  MessageFrame frame = BuildDialectChat(4, 1201);
  const MessageFrame built = frame;
  QueueMessage(frame);
  EXPECT_EQ(Drain().at(0), built);
  EXPECT_FALSE(g_bRawFrame);

  g_bRawFrame = true;
  g_sChatText = "hi";
  using namespace wire::chat;
  // Byte 24 of the text field lies past the two bytes of "hi". The raw path writes the text over
  // only its own length, so this byte and the kind survive.
  const size_t pastTheText = kText + 24;  // inside the text field, past "hi"
  MessageFrame withText = FrameBuilder(MsgChat).Byte(pastTheText, 9).U32BE(kKind, kChatKindDialect);
  QueueMessage(withText);
  const MessageFrame sent = Drain().at(0);
  EXPECT_EQ(sent.Text(kText, 2), "hi");
  EXPECT_EQ(sent[pastTheText], 9);
  EXPECT_EQ(sent.U32BE(kKind), kChatKindDialect);
}

// 200 frames are offered but the ring takes 127 and refuses the rest. The first card id of each
// frame equals its index, so the drained order also shows that no accepted frame was overwritten.
TEST_F(NetRingsTest, AFullSendRingRefusesRatherThanOverwrites) {
  int queued = 0;
  for (int i = 0; i < 200; ++i) {
    MessageFrame f = BuildPlay({.cardIds = {static_cast<uint8_t>(i)}});
    queued += QueueMessage(f) ? 1 : 0;
  }
  EXPECT_EQ(queued, 127);
  const auto out = Drain();
  ASSERT_EQ(out.size(), 127u);
  for (int i = 0; i < 127; ++i) ASSERT_EQ(out[i][wire::play::kCardIds], i);
}

// A frame split over two arrivals, or joined with the head of the next frame, is stored as raw
// bytes. RingFill counts bytes, not frames: 200, then kFrameSize, then 2 × kFrameSize + 10.
TEST_F(NetRingsTest, SplitArrivalsMakeOneFrameOnlyWhenComplete) {
  const QByteArray frame = FrameBytes(BuildUserInfo({.receiverSeatBit = 4}));
  constexpr int32_t kFrame = static_cast<int32_t>(kFrameSize);
  AppendReceivedBytes(frame.left(200));
  EXPECT_TRUE(g_vRecvPending);
  EXPECT_EQ(RingFill(g_nRecvRead, g_nRecvWrite), 200);
  AppendReceivedBytes(frame.mid(200));
  EXPECT_EQ(RingFill(g_nRecvRead, g_nRecvWrite), kFrame);
  AppendReceivedBytes(frame + frame.left(10));  // joined arrival
  EXPECT_EQ(RingFill(g_nRecvRead, g_nRecvWrite), 2 * kFrame + 10);
}

TEST_F(NetRingsTest, AnOverflowingReceiveRingRestoresTheLobbyAndEnds) {
  // kRingSize - 1 bytes fill the receive ring to its limit without ending anything; the single
  // byte after it overflows.
  const QByteArray chunk(kRingSize - 1, 'x');
  AppendReceivedBytes(chunk);
  EXPECT_FALSE(host.ended);
  // The overflow fails inside the guarded DataArrival call. The guard restores the lobby window
  // and ends the program.
  EXPECT_FALSE(platform::RunGuarded("DataArrival", [] { AppendReceivedBytes("y"); }));
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
}

TEST_F(NetRingsTest, HandshakeBytesGoToTheProxyRing) {
  g_bGameDataMode = false;
  // At step 2 the handshake is awaiting the proxy's method choice. The byte lands in the proxy
  // ring, and the game ring's write index and pending flag stay untouched.
  g_byProxyStep = 2;  // the proxy's method choice is awaited
  AppendReceivedBytes(QByteArray("\x05", 1));
  EXPECT_EQ(g_vProxyRecvWrite, 1);
  EXPECT_EQ(g_abyProxyRecv[0], 5);
  EXPECT_EQ(g_nRecvWrite, 0);
  EXPECT_FALSE(g_vRecvPending);
}

TEST_F(NetRingsTest, ResetEmptiesBothRings) {
  MessageFrame f = BuildPass(0);
  QueueMessage(f);
  AppendReceivedBytes("abc");
  ResetNetRings();
  EXPECT_EQ(RingFill(g_nSendRead, g_nSendWrite), 0);
  EXPECT_EQ(RingFill(g_nRecvRead, g_nRecvWrite), 0);
}
