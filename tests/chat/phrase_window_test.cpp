// The quick-phrase window: its lists from odd chat.ini files, its buttons and
// the frames its double-clicks send.
#include <QTextStream>
#include <QWindow>
#include <cmath>

#include "chat/chat_entry.h"
#include "chat_test.h"
#include "table_window/ini_file.h"

using namespace shared;
namespace field = shared::wire::chat;

namespace {

class Phrases : public testsupport::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    Seat();
  }
  // Writes a fresh odd.ini whose section Phrase1 has the given num (none when it is null) and one
  // key per entry with the value "p" plus the key, reads list 1 into a bare ListBox and returns
  // its rows.
  QStringList ListFrom(const QString& num, const QStringList& keys) {
    const QString path = folder.filePath(QStringLiteral("odd.ini"));
    // The file is removed first so keys written by an earlier call cannot leak into this list.
    QFile::remove(path);
    table_window::classIniFile ini;
    ini.INIFileName(path);
    if (!num.isNull()) ini.WriteIniKey(QStringLiteral("Phrase1"), QStringLiteral("num"), num);
    for (const QString& k : keys) ini.WriteIniKey(QStringLiteral("Phrase1"), k, QStringLiteral("p") + k);
    platform::ListBox list(nullptr);
    chat::ReadPhraseList(path, 1, list);
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i) out << list.List(i);
    return out;
  }
  void DoubleClick(int list, int row) {
    chat::Huifu().ListOf(list).SetListIndex(row);
    chat::Huifu().List_DblClick(list);
  }
};

// "3" with keys 1 and 3 gives three rows with row 2 empty; "2.5" gives 2 rows, "3.5" and "4 more"
// give 4, and text, a missing num or a negative one give none.
TEST_F(Phrases, ListsFromOddFiles) {
  EXPECT_EQ(ListFrom("3", {"1", "3"}), (QStringList{"p1", "", "p3"}));
  EXPECT_EQ(ListFrom("2.5", {"1", "2", "3"}).size(), 2);
  EXPECT_EQ(ListFrom("3.5", {"1"}).size(), 4);
  EXPECT_EQ(ListFrom("4 more", {}).size(), 4);
  EXPECT_EQ(ListFrom("abc", {"1"}).size(), 0);
  EXPECT_EQ(ListFrom(QString(), {"1"}).size(), 0);
  EXPECT_EQ(ListFrom("-3", {"1"}).size(), 0);
  EXPECT_EQ(ListFrom("70000", {}).size(), 255);  // one byte numbers a phrase
}

// The default chat.ini copied in by SetUp gives list 1 ten rows, and row 1 of list 2 is 好牌！.
TEST_F(Phrases, TheDefaultFileFillsBothLists) {
  EXPECT_EQ(chat::Huifu().List1.ListCount(), 10);
  EXPECT_EQ(chat::Huifu().List2.List(1), QStringLiteral("好牌！"));
}

// The copied chat.ini is deleted before the window is first asked for, so both lists load from no
// file and stay empty.
TEST_F(Phrases, WithoutAFileTheListsStayEmpty) {
  QFile::remove(folder.filePath(QStringLiteral("chat.ini")));
  EXPECT_EQ(chat::Huifu().List1.ListCount(), 0);
  EXPECT_EQ(chat::Huifu().List2.ListCount(), 0);
}

// Row 2 of list 2 sends list 2 and phrase number 3, one past the row, with target 0, the sender's
// bit 1 and the public prefix; the typed text is dropped and the window hides.
TEST_F(Phrases, APublicPhraseDiscardsTheTypedText) {
  form->Chat.SetText(QStringLiteral("typed"));
  DoubleClick(2, 2);
  const MessageFrame f = Sent();
  EXPECT_EQ(f[field::kPhraseList], 2);
  EXPECT_EQ(f[field::kListMark], 97);
  EXPECT_EQ(f[field::kPhraseNo], 3);
  EXPECT_EQ(f[field::kTarget], 0);
  EXPECT_EQ(f.SeatBit(), 1);
  EXPECT_EQ(QString::fromStdString(GbkToUtf8(f.Text(field::kText, field::kTextWidth))),
            QStringLiteral("小明说道： 这牌打得漂亮！"));
  EXPECT_TRUE(form->Chat.Text().isEmpty());
  EXPECT_FALSE(chat::huifu->Visible());
}

// With seat 2 holding bit 4, the phrase goes privately to target 4 without any prefix, the prefix
// is cleared and g_nChatTarget stays 4; with bit 0 the phrase goes public, worded from sender to
// addressee.
TEST_F(Phrases, PrivatePhrases) {
  g_atSeatHand[2].seatBit = 4;
  chat::Tou_Click(2);
  DoubleClick(1, 0);
  MessageFrame f = Sent();
  EXPECT_EQ(f[field::kTarget], 4);
  EXPECT_EQ(QString::fromStdString(GbkToUtf8(f.Text(field::kText, field::kTextWidth))),
            QStringLiteral("大家好，很高兴见到各位！"));
  EXPECT_TRUE(g_sChatPrefix.isEmpty());
  EXPECT_EQ(g_nChatTarget, 4);

  g_atSeatHand[2].seatBit = 0;
  chat::Tou_Click(2);
  DoubleClick(2, 0);
  f = Sent();
  EXPECT_EQ(f[field::kTarget], 0);
  EXPECT_EQ(QString::fromStdString(GbkToUtf8(f.Text(field::kText, field::kTextWidth))),
            QStringLiteral("小明对老王说 ：快点出牌吧！"));
}

// Unlike typed lines, two double-clicks back to back both queue a frame; Sent fails when either is
// missing.
TEST_F(Phrases, TwoPhrasesInQuickSuccessionBothLeave) {
  DoubleClick(1, 0);
  DoubleClick(1, 1);
  Sent();
  Sent();
}

// imgword1 opens the phrases on list 1 and hides the history, imgword2 switches to list 2,
// imgword2 again while list 2 shows closes the window, and imgword1 reopens it on list 1.
TEST_F(Phrases, ButtonsOpenSwitchAndClose) {
  chat::ShowTalk();
  form->imgword1.Click();
  auto& w = *chat::huifu;
  EXPECT_FALSE(chat::Talk->Visible());
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(w.List1.Visible());
  form->imgword2.Click();
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(w.List2.Visible());
  EXPECT_FALSE(w.List1.Visible());
  form->imgword2.Click();
  EXPECT_FALSE(w.Visible());
  form->imgword1.Click();
  EXPECT_TRUE(w.List1.Visible());
  EXPECT_FALSE(w.List2.Visible());
}

// Lbchat opens the history and closes the phrases; a click on the first area line hides the
// history again.
TEST_F(Phrases, TheHistoryToggleClosesThePhrases) {
  form->imgword1.Click();
  form->Lbchat.Click();
  EXPECT_FALSE(chat::huifu->Visible());
  EXPECT_TRUE(chat::Talk->Visible());
  form->Sysmsg.Click(0);
  EXPECT_FALSE(chat::Talk->Visible());
}

// The player has dragged the table: the quick phrases and the history open
// on the table surface where the table now is, their top-left corner 0.3 of
// the surface's width and 0.685 of its height into it; read from where Qt
// has the windows and the surface.
TEST_F(Phrases, ThePhrasesAndTheHistoryOpenOnTheSurfaceWhereTheWindowSystemMovedTheTable) {
  const struct {
    const char* name;
    float scale;
    bool phrases;  // else the history
  } cases[] = {
      {"phrases", 1.0f, true},
      {"history", 1.0f, false},
      {"phrases, reduced", 0.78125f, true},
      {"history, reduced", 0.78125f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteWindows();
    Seat(c.scale);
    form->Show();
    // Events are processed so the window is mapped before it is moved, and again so Qt reports the
    // new frame position before the check.
    QApplication::processEvents();
    form->windowHandle()->setPosition(QPoint(137, 91));
    QApplication::processEvents();
    ASSERT_EQ(form->frameGeometry().topLeft(), QPoint(137, 91));
    const QRect surface(form->Pic1.mapToGlobal(QPoint(0, 0)), form->Pic1.size());
    if (c.phrases)
      form->imgword1.Click();
    else
      form->Lbchat.Click();
    // Both branches are cast to QWidget& so the conditional operator has one type.
    const QWidget& window = c.phrases ? static_cast<QWidget&>(*chat::huifu) : *chat::Talk;
    ASSERT_TRUE(window.isVisible());
    const QPointF want = surface.topLeft() + QPointF(0.3 * surface.width(), 0.685 * surface.height());
    const QPointF off = window.frameGeometry().topLeft() - want;  // less than a pixel
    EXPECT_LT(std::abs(off.x()), 1.0) << off.x();
    EXPECT_LT(std::abs(off.y()), 1.0) << off.y();
  }
}

// Alt (18) followed by C (67), or C then Alt, closes the history; another key (65) in between
// leaves it open.
TEST_F(Phrases, AltThenCClosesTheHistory) {
  const struct {
    std::vector<int> keys;
    bool closed;
  } cases[] = {{{18, 67}, true}, {{67, 18}, true}, {{18, 65, 67}, false}};
  for (const auto& c : cases) {
    chat::ShowTalk();
    // The remembered keys are cleared so a pair from the previous case cannot close this one.
    g_anAltCKeys = {};
    for (int k : c.keys) chat::Talk->Text1_KeyDown(k);
    EXPECT_EQ(!chat::Talk->Visible(), c.closed);
  }
}

// At full scale the history's list is 280 wide; at 0.78125 it is 280 × 0.78125 = 218.75, so 219,
// the same width as phrase list 1, and the window is 3765 by 2040.
TEST_F(Phrases, WindowSizesAtBothScales) {
  chat::CreateTalkWindow();
  chat::Talk->EnsureLoaded();
  EXPECT_DOUBLE_EQ(chat::Talk->Text1.Width(), 280);
  DeleteWindows();
  Seat(0.78125f);
  chat::CreateTalkWindow();
  chat::Talk->EnsureLoaded();
  EXPECT_DOUBLE_EQ(chat::Talk->Width(), 3765);
  EXPECT_DOUBLE_EQ(chat::Talk->Height(), 2040);
  EXPECT_DOUBLE_EQ(chat::Talk->Text1.Width(), 219);
  EXPECT_DOUBLE_EQ(chat::Huifu().List1.Width(), 219);
}

}  // namespace
