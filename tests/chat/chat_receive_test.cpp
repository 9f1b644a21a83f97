// Received chat frames and what the history, the two-line area, the chat
// button's blink, the bubbles and the sound device get from them.
#include "chat/chat_receive.h"
#include "chat/system_message.h"
#include "chat/word_filter.h"
#include "chat_test.h"

using namespace shared;
using testsupport::FrameBuilder;
namespace field = shared::wire::chat;

namespace {

class ChatReceive : public testsupport::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    Seat();
  }
  // Builds a chat frame from the sender's seat bit, the target and the phrase list and number,
  // then writes the text into the text field; the defaults of 0 make a public line that is no
  // quick phrase.
  static MessageFrame Chat(uint8_t from, const QString& text, uint8_t to = 0, uint8_t list = 0,
                           uint8_t no = 0) {
    return FrameBuilder(BuildChat({.seatBit = from, .target = to, .phraseList = list, .phraseNo = no}))
        .Text(field::kText, field::kTextWidth, text);
  }
  // The history's lines as one text (a wrapped line's continuation starts with a space).
  QString History() const {
    // With no history window there is nothing to join, so a case that never opened one compares
    // equal to an empty QString.
    QString out;
    if (!chat::Talk) return out;
    auto& list = chat::Talk->Text1;
    for (int k = 0; k < list.ListCount(); ++k) out += k == 0 ? list.List(k) : list.List(k).mid(1);
    return out;
  }
  QString LastHistoryLine() const {
    auto& list = chat::Talk->Text1;
    return list.ListCount() ? list.List(list.ListCount() - 1) : QString();
  }
  QString Area(int k) const {
    auto& line = form->Sysmsg[k];
    return line.ListCount() ? line.List(0) : QStringLiteral("<none>");
  }
};

// Seat bit 1 is the player, so the own line comes back as 你 without a blink, and target 1 or 8
// makes a private line worded for the player or for seat 3; seat bit 0 is the system, whose 60
// characters reach the area whole, while a seat's 60-character line is cut to 45 there though the
// history keeps all 60.
TEST_F(ChatReceive, LinesReachHistoryAreaAndBlink) {
  struct Case {
    const char* name;
    MessageFrame frame;
    QString history;  // the history's text
    QString area;     // the upper line of the area
    bool blink;
  };
  const QString sixty = QString(60, QLatin1Char('x'));
  const Case cases[] = {
      {"another seat's public line", Chat(4, QStringLiteral("老王说道： 你好 小明")),
       QStringLiteral("老王说道： 你好 小明"), QStringLiteral("老王说道： 你好 小明"), true},
      {"the own line comes back with 你", Chat(1, QStringLiteral("小明说道： 好牌")),
       QStringLiteral("你说道： 好牌"), QStringLiteral("你说道： 好牌"), false},
      {"a private line to the player", Chat(4, QStringLiteral("快点"), 1),
       QStringLiteral("老王对你说道： 快点"), QStringLiteral("老王对你说道： 快点"), true},
      {"a private line of the player", Chat(1, QStringLiteral("快点"), 8),
       QStringLiteral("你对大李说道： 快点"), QStringLiteral("你对大李说道： 快点"), false},
      {"filtered words go", Chat(2, QStringLiteral("阿花说道： 脏话连篇badword")),
       QStringLiteral("阿花说道： "), QStringLiteral("阿花说道： "), true},
      {"a system text stands whole", Chat(0, sixty), sixty, sixty, false},
      {"a long player line is cut to 45 in the area", Chat(2, sixty), sixty, sixty.left(45), true},
      {"an empty line from a seat", Chat(2, QString()), QString(), QString(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Windows, both area lines and the blink are reset, so each case starts from nothing left by
    // the one before.
    DeleteWindows();
    form->Sysmsg[0].Clear();
    form->Sysmsg[1].Clear();
    g_vChatBlinkOn = false;
    chat::ShowChatMessage(c.frame);
    EXPECT_EQ(History(), c.history);
    EXPECT_EQ(Area(0), c.area);
    EXPECT_EQ(g_vChatBlinkOn, c.blink);
    if (c.blink) {
      // Whenever the blink starts, its count starts at 8.
      EXPECT_EQ(g_nChatBlinkCount, 8);
    }
  }
}

// A 40-character line fits one history line at scale 1; at 0.78125 the first line holds 32
// characters and the continuation holds a space and the other 8.
TEST_F(ChatReceive, TheHistoryWrapsAt44ColumnsAnd31AtTheReducedScale) {
  const QString forty = QString(40, QLatin1Char('x'));
  struct Case {
    float scale;
    QStringList lines;
  } cases[] = {
      {1.0f, {forty}},
      {0.78125f, {forty.left(32), QStringLiteral(" ") + forty.mid(32)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    DeleteWindows();
    // The table is laid out again at this case's scale after the windows of the previous case are
    // gone.
    Seat(c.scale);
    chat::ShowChatMessage(Chat(0, forty));
    QStringList have;
    for (int k = 0; k < chat::Talk->Text1.ListCount(); ++k) have << chat::Talk->Text1.List(k);
    EXPECT_EQ(have, c.lines);
  }
}

// Three lines in, only the two newest remain: the upper line holds the second and the lower line
// the third, the first is gone.
TEST_F(ChatReceive, TheAreaKeepsTheTwoNewestLines) {
  for (const char* line : {"一", "二", "三"}) chat::AddSystemMessageLine(QString::fromUtf8(line));
  EXPECT_EQ(Area(0), QStringLiteral("二"));
  EXPECT_EQ(Area(1), QStringLiteral("三"));
}

// Every byte of the text field is 'a' except a lead byte in the last one, and its trail byte lies
// just past the field; the area shows kTextWidth - 1 = 199 'a's and then the whole two-byte
// character, so the lead byte at the field's end takes its second byte from beyond the field.
TEST_F(ChatReceive, ATextFillingTheFieldEndsWithItsLastByte) {
  MessageFrame frame = BuildChat({.seatBit = 0});
  for (size_t k = field::kText; k < field::kText + field::kTextWidth; ++k) frame[k] = 'a';
  frame[field::kText + field::kTextWidth - 1] = 0xB0;  // a double-byte character that starts at the last byte
  frame[field::kText + field::kTextWidth] = 0xA1;      // 啊
  chat::ShowChatMessage(frame);
  EXPECT_EQ(Area(0), QString(199, QLatin1Char('a')) + QStringLiteral("啊"));
}

// A lead byte whose second byte is the zero: the zero still ends the line,
// and nothing after it reaches the history or the area.
TEST_F(ChatReceive, ALeadByteBeforeTheZeroEndsTheLine) {
  MessageFrame frame = BuildChat({.seatBit = 0});
  const char bytes[] = {'a', 'b', '\xB7', '\0', 'c', 'd'};
  for (size_t k = 0; k < sizeof bytes; ++k) frame[field::kText + k] = static_cast<uint8_t>(bytes[k]);
  chat::ShowChatMessage(frame);
  // The lone lead byte shows as '?', and "cd" after the zero is dropped.
  EXPECT_EQ(Area(0), QStringLiteral("ab?"));
  EXPECT_EQ(LastHistoryLine(), QStringLiteral("ab?"));
}

// An announcement from seat bit 4 sets seat 2's voice folder: code 0 gives "0010", 1 to 9999 are
// written as four digits with leading zeros, and 10000 or more leave "0011", the value set before
// each case; the history gets no line.
TEST_F(ChatReceive, DialectAnnouncementsSetTheVoiceFolder) {
  const struct {
    uint32_t code;
    const char* folder;
  } cases[] = {{0, "0010"},    {7, "0007"},    {12, "0012"},    {999, "0999"},
               {1234, "1234"}, {9999, "9999"}, {10000, "0011"}, {0xFFFFFFFF, "0011"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    g_atUserInfo[2].dialectCode = QStringLiteral("0011");
    chat::ShowChatMessage(BuildDialectChat(4, c.code));
    EXPECT_EQ(g_atUserInfo[2].dialectCode, QString::fromUtf8(c.folder));
    // The history window may not exist at all; either way it must hold no line.
    EXPECT_EQ(chat::Talk ? chat::Talk->Text1.ListCount() : 0, 0);
  }
}

// The bubble shows the phrase without the sender's prefix, while the history keeps the whole line
// as sent.
TEST_F(ChatReceive, AQuickPhraseShowsTheBubbleAndSpeaks) {
  chat::ShowChatMessage(Chat(4, QStringLiteral("老王说道： 好牌！"), 0, 2, 2));
  chat::SpeakBoxWindow* box = chat::FindSpeakBox(2);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->labPhrase.Caption(), QStringLiteral("好牌！"));  // the receiver's own copy
  // Voice 3 of a woman (sex 0), list 2, phrase 2, in the shared folder.
  EXPECT_EQ(Sounds(), QStringList{QStringLiteral("v3000202.wav@ch0-2")});
  EXPECT_EQ(LastHistoryLine(), QStringLiteral("老王说道： 好牌！"));
}

TEST_F(ChatReceive, QuickPhraseVoiceFiles) {
  // A common folder with a 0011 pack that holds only v2010112.wav, and pk/ as the card sound
  // folder, lets the cases tell a pack hit from a fallback to pk/.
  QDir(folder.path()).mkpath(QStringLiteral("common/0011"));
  g_sCommonDir = folder.filePath(QStringLiteral("common/"));
  g_sCardSoundDir = folder.filePath(QStringLiteral("common/pk/"));
  // Opening for writing creates the empty file; only its existence matters here.
  QFile(g_sCommonDir + QStringLiteral("0011/v2010112.wav")).open(QIODevice::WriteOnly);
  struct Case {
    const char* name;
    QString voice, dialect;
    int list, number;
    QString file;  // under the common folder; empty: nothing plays
  };
  const Case cases[] = {
      {"phrase 12 of list 1 in the pack", "2", "0011", 1, 12, "0011/v2010112.wav"},
      {"a pack without the file falls back", "2", "0011", 2, 3, "pk/v2010203.wav"},
      {"0010 never looks in a pack", "2", "0010", 1, 12, "pk/v2010112.wav"},
      {"an odd code is no folder", "2", "../x", 1, 12, "pk/v2010112.wav"},
      {"voice 5 plays nothing", "5", "0010", 1, 1, ""},
      {"no voice plays nothing", "", "0010", 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_atUserInfo[1].voiceNo = c.voice;
    g_atUserInfo[1].dialectCode = c.dialect;
    // An empty expected file stands for an empty path; any other is expected under the common
    // folder.
    const QString want = c.file.isEmpty() ? QString() : g_sCommonDir + c.file;
    EXPECT_EQ(chat::PhraseVoiceFile(1, c.list, c.number), want);
  }
}

// While the table is minimised a phrase from seat bit 2 opens no bubble for seat 1 and plays
// nothing, yet the chat button still blinks and the history gets the line.
TEST_F(ChatReceive, WhileMinimisedAPhraseShowsOnlyItsLine) {
  form->SetWindowState(table_window::vbMinimized);
  chat::ShowChatMessage(Chat(2, QStringLiteral("阿花说道： 好牌！"), 0, 2, 2));
  EXPECT_EQ(chat::FindSpeakBox(1), nullptr);
  EXPECT_TRUE(Sounds().isEmpty());
  EXPECT_TRUE(g_vChatBlinkOn);
  EXPECT_EQ(LastHistoryLine(), QStringLiteral("阿花说道： 好牌！"));
}

// Phrase 200 is not in list 1, so seat 1 gets no bubble and nothing is spoken.
TEST_F(ChatReceive, AnUnknownPhraseNumberShowsNoBubble) {
  chat::ShowChatMessage(Chat(2, QStringLiteral("阿花说道： ?"), 0, 1, 200));
  EXPECT_EQ(chat::FindSpeakBox(1), nullptr);
  EXPECT_TRUE(Sounds().isEmpty());
}

// With system sound off the bubble of seat 3 (seat bit 8) still opens, but no sound is queued.
TEST_F(ChatReceive, WithSystemSoundOffTheBubbleShowsSilently) {
  g_bSystemSoundOn = false;
  chat::ShowChatMessage(Chat(8, QStringLiteral("大李说道： 好牌！"), 0, 2, 2));
  EXPECT_NE(chat::FindSpeakBox(3), nullptr);
  EXPECT_TRUE(Sounds().isEmpty());
}

// The filter removes each entry once, in the list's order: the longer phrase goes whole before its
// shorter entry can match inside it, matching keeps case, and a new match formed where a deletion
// closed the gap is not removed.
TEST(FilterChat, DeletesEntriesInOrderOnce) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"人名甲和某组织", "和"},
      {"脏话连篇", ""},                 // the phrase goes whole before its shorter entry
      {"BADWORD badword", "BADWORD "},  // upper case stays
      {"脏脏话话", "脏话"},             // a join made by a deletion stays
      {"干净的话", "干净的话"},
  };
  // The case results rest on this exact list of 15 entries and its order.
  EXPECT_EQ(chat::FilterWords().size(), 15u);
  for (const auto& c : cases)
    EXPECT_EQ(chat::FilterChat(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
