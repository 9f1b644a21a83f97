/*
 * Tests the outbox step that `RunItemSteps` runs on each pump tick. Each item the fake plug-in
 * queues is fetched and handled by its kind: 0 message, 1 label, 2 frame, 3 private chat, 4 key, 5
 * seat card. Items that break their kind's rules do nothing. Several items drain in one tick, and
 * a plug-in that fails while an item is fetched ends the item steps. The fixture seats a user at
 * relative seat 2 and starts the plug-in before each test.
 */
#include "items/outbox.h"

#include "items_test.h"
#include "services/net_rings.h"
#include "settlement/record_windows.h"
#include "shared/messages.h"

using namespace items;
using namespace shared;
using testsupport::FakeOutboxItem;

namespace {

class Outbox : public testsupport::ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    g_atUserInfo[2].nickname = QStringLiteral("南风");
    // Seat bit 4 at relative seat 2 is what the private-chat case "2" must reach as
    // `g_nChatTarget`.
    g_atSeatHand[2].seatBit = 4;
    StartPlugIn();
  }
  static FakeOutboxItem Item(int16_t kind, const char* text) {
    FakeOutboxItem item;
    item.kind = kind;
    item.text = text;
    return item;
  }
  static FakeOutboxItem Label(const char* text, int32_t count) {
    FakeOutboxItem item = Item(1, text);
    item.layoutCount = count;
    item.layout = {120, 30, 300, 400};
    item.style = {2000, 3, 12, 0xFF, 0};
    return item;
  }
  static FakeOutboxItem Frame() {
    FakeOutboxItem item = Item(2, "");
    // The handler must forward these bytes unchanged; the frame case checks the message number and
    // byte 8 on the queued frame.
    item.frame[3] = MsgItemCommand;
    item.frame[8] = 0x12;
    return item;
  }
  // One pump tick's item steps.
  void Tick() { RunItemSteps(); }
};

}  // namespace

TEST_F(Outbox, EveryKindDoesItsOwnThing) {
  struct Case {
    const char* name;
    FakeOutboxItem item;
    std::function<bool()> done;
  } cases[] = {
      {"0: message", Item(0, "道具到了"),
       [this] { return form->Sysmsg[0].List(0) == QStringLiteral("道具到了"); }},
      {"1: label", Label("道具", 4), [this] { return form->LbProp.Visible(); }},
      {"2: frame", Frame(),
       [] {
         // The frame case passes only if a frame was queued for sending with the same message
         // number and byte 8.
         MessageFrame sent;
         return services::TakeQueuedFrame(sent) && sent.MsgNo() == MsgItemCommand && sent[8] == 0x12;
       }},
      {"3: private chat", Item(3, "2"), [] { return g_nChatTarget == 4; }},
      {"4: key", Item(4, "18"), [] { return g_anAltCKeys[0] == 1; }},
      {"5: seat card", Item(5, "2.4"), [] { return settlement::Information->isVisible(); }},
  };
  // The cases share one fixture. Each pushes a single item and runs one tick, and `g_nItemOutKind`
  // must then hold that item's kind.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    plugin->outbox.push_back(c.item);
    Tick();
    EXPECT_TRUE(c.done());
    EXPECT_EQ(g_nItemOutKind, c.item.kind);
  }
}

TEST_F(Outbox, ItemsOutOfTheirRulesAreIgnored) {
  struct Case {
    const char* name;
    FakeOutboxItem item;
  } cases[] = {
      {"empty message", Item(0, "")},
      {"label without layout", Label("道具", 0)},
      {"private chat to the own seat", Item(3, "0")},
      {"private chat past the seats", Item(3, "4")},
      {"card of no seat", Item(5, "-1")},
      {"unknown kind", Item(9, "1")},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    plugin->outbox.push_back(c.item);
    Tick();
    // Every rejected item must leave the system line, the label, the chat target and the seat card
    // untouched.
    EXPECT_EQ(form->Sysmsg[0].ListCount(), 0);
    EXPECT_FALSE(form->LbProp.Visible());
    EXPECT_EQ(g_nChatTarget, 0);
    EXPECT_FALSE(settlement::Information->isVisible());
  }
}

TEST_F(Outbox, AMessageALabelAndAFrameAreDrainedInOneTick) {
  plugin->outbox = {Item(0, "欢迎"), Label("道具", 4), Frame()};
  Tick();
  EXPECT_TRUE(plugin->outbox.empty());
  EXPECT_EQ(chat::Talk->Text1.List(0), QStringLiteral("欢迎"));
  EXPECT_TRUE(form->LbProp.Visible());
  MessageFrame sent;
  EXPECT_TRUE(services::TakeQueuedFrame(sent));
  // The label's text went, its layout was released and its style emptied.
  EXPECT_TRUE(g_sItemOutText.isEmpty());
  EXPECT_TRUE(g_anItemOutLayout.empty());
  EXPECT_EQ(g_anItemOutStyle, (std::array<int32_t, 5>{}));
  // 6000 ms = 2000 ms × 3 ticks from the Label style, so the drained label has hidden itself by
  // now.
  Elapse(6000);
  EXPECT_FALSE(form->LbProp.Visible());
}

TEST_F(Outbox, APlugInThatFailsWhileItsItemsAreFetchedEndsTheItemSteps) {
  plugin->outbox = {Item(0, "one"), Item(0, "two")};
  // The first GetSendBuff fails, which sets the state to -1 and stops the pump. The second item is
  // never fetched, so only one call is recorded.
  plugin->failMember = "GetSendBuff";
  Tick();
  EXPECT_EQ(g_nItemDllState, -1);
  EXPECT_FALSE(g_bItemPumpOn);
  EXPECT_EQ(form->Sysmsg[0].ListCount(), 0);
  EXPECT_EQ(Calls("GetSendBuff").size(), 1u);
}
