// The development plug-in through the client's wrappers: its items over the
// table, each outbox kind on its own trigger, and the prizes of messages 44
// to 46 that open the treasure boxes.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <cstring>

#include "dev_item_wire.h"
#include "items/abi/item_calls.h"
#include "items/abi/item_hooks.h"
#include "items/abi/plugin_failure.h"
#include "items/abi/plugin_pictures.h"
#include "shared/table_state.h"
#include "support/test_host.h"

using namespace items;
using namespace shared;
namespace wire = itemplugin::wire;

namespace {

// One outbox item as `Drain` reads it: the kind and text that GetSendBuff leaves in
// `g_nItemOutKind` and `g_sItemOutText`.
struct Fetched {
  int16_t kind;
  QString text;
};

// Runs the built development plug-in itself, copied into a fresh program folder's plugin
// subfolder. Hooks point its pictures at a 1000 × 700 table widget, and four users are seated
// before each test.
class DevPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTableState();
    ResetItemPlugin();
    QDir(m_folder.path()).mkpath(QStringLiteral("plugin"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DEV_ITEM_PLUGIN),
                            m_folder.path() + QStringLiteral("/plugin/libitemclient.so")));
    host.programFolder = m_folder.path();
    m_table.resize(1000, 700);
    itemHooks = {};
    itemHooks.TableWindow = [this] { return &m_table; };
    itemHooks.TableSurface = [] { return QRect(0, 0, 1000, 700); };
    ASSERT_TRUE(CreateItemObject());
    ASSERT_TRUE(Initdll(QStringLiteral("me"), QStringLiteral("key"), 1, 0));
    // Initdll has to succeed before GetBaoInfo is asked. The state follows the driver's rule: 2
    // with boxes, 1 without.
    g_nItemDllState = GetBaoInfo() ? 2 : 1;
    // Seat bits 1, 2, 4, 8 at relative seats 0..3.
    for (int16_t r = 0; r < 4; ++r)
      ASSERT_TRUE(SetUserinfo(QStringLiteral("玩家%1").arg(r), QStringLiteral("acct%1").arg(r),
                              static_cast<uint8_t>(1u << r), r, true, 1, QString(), QStringLiteral("0001")));
  }
  // Clearing the hooks drops lambdas that capture this fixture, so no later test can reach the
  // destroyed table widget.
  void TearDown() override {
    ResetItemPlugin();
    itemHooks = {};
  }

  // Drains the outbox as the driver's outbox step does.
  std::vector<Fetched> Drain() {
    std::vector<Fetched> items;
    // The count is read once, so items added while draining wait for the next drain.
    const int16_t n = CheckSendBuff();
    for (int i = 0; i < n; ++i) {
      // Resetting the kind to -1 means a fetch that sets no kind shows as -1 instead of repeating
      // the previous item's kind.
      g_nItemOutKind = -1;
      GetSendBuff();
      items.push_back({g_nItemOutKind, g_sItemOutText});
    }
    return items;
  }

  testsupport::TestHost host;

 private:
  QTemporaryDir m_folder;
  QWidget m_table;
};

}  // namespace

TEST_F(DevPlugin, StartsWithTreasureBoxesAndALayoutOnTheTable) {
  EXPECT_EQ(g_nItemDllState, 2);
  // Every box, including its width, must fit inside the 1000-wide table.
  for (const auto& pos : g_anBoxPos) {
    EXPECT_GE(pos[0], 0);
    EXPECT_LE(pos[0] + g_anBoxSize[0], 1000);
  }
  EXPECT_GT(g_anPrizeCountTiming[0], 0);
  EXPECT_GT(g_anPrizeCountTiming[1], 0);
  EXPECT_FALSE(QImage::fromData(g_oBoxPicture).isNull());
  const QImage prize = QImage::fromData(g_oPrizePicture);
  ASSERT_FALSE(prize.isNull());
  EXPECT_EQ(prize.size(), QSize(g_anPrizeSize[0], g_anPrizeSize[1]));
}

TEST_F(DevPlugin, EverySeatGetsItemsShownOverTheTable) {
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    for (int slot = 0; slot < 3; ++slot) {
      QWidget* item = PluginPicture(seat * 8 + slot);
      ASSERT_NE(item, nullptr);
      EXPECT_FALSE(item->isHidden());
      EXPECT_TRUE(QRect(0, 0, 1000, 700).contains(item->geometry()));
    }
    EXPECT_EQ(PluginPicture(seat * 8 + 3), nullptr);
  }
  ClearUser(2);
  EXPECT_TRUE(PluginPicture(16)->isHidden());
  // InitExit removes the pictures entirely, not just hides them.
  InitExit(0);
  EXPECT_EQ(PluginPicture(0), nullptr);
}

TEST_F(DevPlugin, FunctionKeysFillTheOutboxWithEachKind) {
  // Each of the key codes 112 to 117 queues one item, in kind order 0 to 5. SetKeyDown takes the
  // code by reference and must hand it back unchanged.
  for (int16_t key = 112; key <= 117; ++key) {
    int16_t code = key;
    SetKeyDown(code);
    EXPECT_EQ(code, key);  // the boss key still follows F1
  }
  const std::vector<Fetched> items = Drain();
  ASSERT_EQ(items.size(), 6u);
  for (int16_t kind = 0; kind < 6; ++kind) EXPECT_EQ(items[kind].kind, kind);
  EXPECT_FALSE(items[0].text.isEmpty());
  // For kinds 3 and 5 the text is a relative seat number, the form the outbox step parses.
  EXPECT_EQ(items[3].text, QStringLiteral("1"));
  EXPECT_EQ(items[5].text, QStringLiteral("1"));
  EXPECT_FALSE(ItemPluginFailed());
  // Fetched items leave the outbox, so a second drain finds nothing.
  EXPECT_TRUE(Drain().empty());
}

TEST_F(DevPlugin, UsingAnOwnItemSendsARelayThatComesBackAsAMessage) {
  // Clicking own slot 1 queues a single frame item (kind 2) and hides the highest occupied slot,
  // 2.
  PictureClick(1);
  const std::vector<Fetched> sent = Drain();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].kind, 2);
  EXPECT_EQ(g_abyItemOutFrame.MsgNo(), 19);
  EXPECT_EQ(g_abyItemOutFrame.U32BE(236), 272u);
  EXPECT_EQ(PluginPicture(2)->isHidden(), true);  // one item fewer
  // Feeding the sent frame back in turns it into a kind 0 message for the table.
  Rec_MSG(g_abyItemOutFrame);                     // the server hands it round
  const std::vector<Fetched> back = Drain();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].kind, 0);
  EXPECT_TRUE(back[0].text.contains(QStringLiteral("使用了道具")));
}

TEST_F(DevPlugin, ItemMessagesGiveANoticeAnItemAndThePrizes) {
  MessageFrame notice = MessageFrame::WithMsgNo(wire::kMsgNotice);
  notice.SetText(wire::kNoticeText, wire::kNoticeTextWidth, "本局道具奖励");
  Rec_MSG(notice);
  MessageFrame grant = MessageFrame::WithMsgNo(wire::kMsgCommand);
  // The grant's sub code is stored multiplied by the divisor at the command offset.
  grant.SetU16BE(wire::kCommand, wire::kSubCodeGrant * wire::kSubCodeDivisor);
  grant[wire::kGrantSeatBit] = 4;  // relative seat 2
  grant[wire::kGrantItem] = 3;
  Rec_MSG(grant);
  EXPECT_FALSE(PluginPicture(2 * 8 + 3)->isHidden());

  // A result of 0 means no prizes have arrived, and the caller asks again on a later tick.
  EXPECT_EQ(GetScoreInfo(), 0);  // no prizes yet: ask again
  MessageFrame prize = MessageFrame::WithMsgNo(wire::kMsgPrize);
  prize.SetU32LE(wire::kPrizeAmounts + 4 * 0, 1500);
  prize.SetU32LE(wire::kPrizeAmounts + 4 * 2, 80);
  // This extra flag for seat 2 gives it a second prize line holding '|'-separated parts.
  prize[wire::kPrizeExtra + 2] = 1;
  Rec_MSG(prize);
  ASSERT_EQ(GetScoreInfo(), 1);
  EXPECT_EQ(g_adPrizeAmount, (std::array<double, 4>{1500, 0, 80, 0}));
  // The first prize line names the seat's nickname set in SetUp.
  EXPECT_EQ(g_asPrizeLines[0][0], QStringLiteral("玩家0"));
  EXPECT_EQ(g_asPrizeLines[0][1], QString());
  EXPECT_TRUE(g_asPrizeLines[1][2].contains(QLatin1Char('|')));

  const std::vector<Fetched> items = Drain();
  // Only the notice comes out, as a kind 1 label with a four-value layout and a positive timer
  // interval.
  ASSERT_EQ(items.size(), 1u);  // the notice, as a label
  EXPECT_EQ(items[0].kind, 1);
  EXPECT_EQ(items[0].text, QStringLiteral("本局道具奖励"));
  EXPECT_EQ(g_anItemOutLayout.size(), 4u);
  EXPECT_GT(g_anItemOutStyle[0], 0);
  EXPECT_FALSE(ItemPluginFailed());
}
