// The chat box: Enter sends at most one line per 800 ms, a head click arms a
// private line, and the quick-phrase lists send canned phrases.
#include "chat/chat_entry.h"
#include "chat_test.h"

using namespace shared;
namespace field = shared::wire::chat;

namespace {

class ChatEntry : public testsupport::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    Seat();
  }
  void Type(const QString& text) {
    form->Chat.SetText(text);
    int enter = 13;
    form->Chat.KeyPress(enter);
  }
  static QString TextOf(const MessageFrame& frame) {
    return QString::fromStdString(GbkToUtf8(frame.Text(field::kText, field::kTextWidth)));
  }
};

// The first line leaves with the sender's prefix; 300 ms later a second Enter falls inside the 800
// ms gap, so nothing is queued, the history gets the too-fast notice and the box is still emptied;
// after 500 ms more, 800 ms since the first send, the third line leaves.
TEST_F(ChatEntry, OneLineEvery800Ms) {
  Type(QStringLiteral("一"));
  EXPECT_EQ(TextOf(Sent()), QStringLiteral("小明说道： 一"));
  Run(300);
  Type(QStringLiteral("二"));
  EXPECT_TRUE(NothingSent());
  EXPECT_EQ(chat::Talk->Text1.List(chat::Talk->Text1.ListCount() - 1), QStringLiteral("（发送消息太快！）"));
  EXPECT_TRUE(form->Chat.Text().isEmpty());
  Run(500);
  Type(QStringLiteral("三"));
  EXPECT_EQ(TextOf(Sent()), QStringLiteral("小明说道： 三"));
}

// An empty Enter queues nothing yet still clears g_bChatAllowed, so the sending turn is spent all
// the same.
TEST_F(ChatEntry, AnEmptyEnterUsesTheTurn) {
  Type(QString());
  EXPECT_TRUE(NothingSent());
  EXPECT_FALSE(g_bChatAllowed);
  EXPECT_TRUE(g_sChatText.isEmpty());  // nothing left over for the next chat frame
}

// Two Enters in a row would trip the 800 ms gap for a seated player; a spectator gets neither a
// frame nor the too-fast notice, and the history may not even exist.
TEST_F(ChatEntry, ASpectatorSendsNothingAndSeesNoNotice) {
  g_bSpectator = true;
  Type(QStringLiteral("hi"));
  Type(QStringLiteral("hi"));
  EXPECT_TRUE(NothingSent());
  EXPECT_TRUE(chat::Talk == nullptr || chat::Talk->Text1.ListCount() == 0);
}

TEST_F(ChatEntry, PrivateLines) {
  struct Case {
    const char* name;
    int head;           // seat clicked, -1 none
    uint8_t targetBit;  // the addressee's seat bit
    QString typed;      // what the box holds at Enter; {P} stands for the prefix
    QString sent;
    uint8_t byte11;
  };
  const Case cases[] = {
      {"to seat 2", 2, 4, "{P}快点", "快点", 4},
      {"words typed before the prefix", 2, 4, "嗯{P}快点", "嗯快点", 4},
      {"an addressee without a seat bit goes to everybody", 2, 0, "{P}快点", "小明对老王说 ：快点", 0},
      {"the prefix edited away goes public", 2, 4, "  ", "小明说道：   ", 0},
      {"no head clicked", -1, 0, "快点", "小明说道： 快点", 0},
  };
  // Each case resets the prefix and the permission and sets seat 2's seat bit, then clicks the
  // head if any and puts whatever prefix that click armed where the case has {P}.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_sChatPrefix.clear();
    g_bChatAllowed = true;
    // Every clicking case clicks seat 2, so its seat bit decides between a private line (bit 4
    // goes to byte kTarget, only the words are sent) and a public one (bit 0, target 0,
    // sender-to-addressee wording).
    g_atSeatHand[2].seatBit = c.targetBit;
    if (c.head >= 0) chat::Tou_Click(c.head);
    QString typed = c.typed;
    Type(typed.replace(QStringLiteral("{P}"), g_sChatPrefix));
    const MessageFrame frame = Sent();
    EXPECT_EQ(TextOf(frame), c.sent);
    EXPECT_EQ(frame[field::kTarget], c.byte11);
    EXPECT_TRUE(g_sChatPrefix.isEmpty());
  }
}

// Clicking seat 2 and then seat 3 swaps only the prefix and keeps the typed words; g_nChatTarget
// ends as 8, seat 3's bit, and clicks on the own seat 0, on a seat without a nickname or after
// logging out leave text and target as they were.
TEST_F(ChatEntry, HeadClicksReplaceThePrefixAndKeepTheWords) {
  form->Chat.SetText(QStringLiteral("好"));
  chat::Tou_Click(2);
  EXPECT_EQ(form->Chat.Text(), QStringLiteral("你对老王说 ：好"));
  chat::Tou_Click(3);
  EXPECT_EQ(form->Chat.Text(), QStringLiteral("你对大李说 ：好"));
  EXPECT_EQ(g_nChatTarget, 8);
  for (int seat : {0, 1}) {
    if (seat == 1) g_atUserInfo[1].nickname.clear();
    chat::Tou_Click(seat);
    EXPECT_EQ(form->Chat.Text(), QStringLiteral("你对大李说 ：好"));
  }
  g_bLoggedIn = false;
  chat::Tou_Click(2);
  EXPECT_EQ(g_nChatTarget, 8);
}

// One hundred and one history lines, then a single key through Chat_KeyPress, and the history ends
// with no line.
TEST_F(ChatEntry, ATypedKeyClearsALongHistory) {
  chat::CreateTalkWindow();
  for (int k = 0; k < 101; ++k) chat::Talk->Text1.AddItem(QStringLiteral("x"));
  chat::Chat_KeyPress('a');
  EXPECT_EQ(chat::Talk->Text1.ListCount(), 0);
}

}  // namespace
