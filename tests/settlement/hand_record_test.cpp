/*
 * Tests the hand record. The settlement writes each hand's board into "info.vk" in the fixture's
 * temporary program folder. The file is GBK text with CRLF line ends, and each hand has its own
 * [juNum:n] section. Loading a section puts it back onto Score's names, avatars, colours and eight
 * lists. Section and Gbk build the expected bytes so that saves can be compared byte for byte, and
 * WriteFile plants hand-made files for the load tests. Board must run before SaveHandRecord,
 * because the save reads Score's lists.
 */
#include "settlement/hand_record.h"

#include <filesystem>

#include "settlement_test.h"
#include "shared/gbk.h"
#include "support/named_pipe.h"

using namespace settlement;
using namespace shared;

namespace {

class HandRecord : public testsupport::SettlementTest {
 protected:
  // Writes text (UTF-8, "\n" line ends) as the file, in GBK with CRLF.
  void WriteFile(QString text) {
    // CRLF is put in before the GBK encoding, so the bytes match what SaveHandRecord writes.
    // Opening with WriteOnly truncates any earlier file.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile file(dir.filePath(QStringLiteral("info.vk")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string gbk = Utf8ToGbk(text.toStdString());
    file.write(gbk.data(), static_cast<qint64>(gbk.size()));
  }
  // Uses the same encoding as WriteFile but returns the bytes, for comparison with FileBytes.
  static QByteArray Gbk(QString text) {
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return QByteArray::fromStdString(Utf8ToGbk(text.toStdString()));
  }
  void Board(const QStringList& list0, const QStringList& list5) {
    // All eight lists are cleared first, so rows from an earlier save in the same test cannot leak
    // into the next hand.
    for (int k = 0; k < 8; ++k) Score->State[k].Clear();
    for (const QString& row : list0) Score->State[0].AddItem(row);
    for (const QString& row : list5) Score->State[5].AddItem(row);
  }
};

// The section of a hand as the file holds it: names and avatars of the
// fixture's seats, lists 0 and 5 as given, the others empty, seat 0 red.
QString Section(int hand, const QStringList& list0, const QStringList& list5) {
  QString s = QStringLiteral("[juNum:%1]\n").arg(hand);
  s += QStringLiteral(
      "name( 0 )=东家\nPicIndex( 0 )=0\nname( 1 )=南风\nPicIndex( 1 )=3\n"
      "name( 2 )=West\nPicIndex( 2 )=6\nname( 3 )=北斗\nPicIndex( 3 )=9\n");
  // Every list writes its count, even 0, followed by one keyed row per entry. Lists other than 0
  // and 5 therefore appear as "count( k )=0".
  for (int k = 0; k < 8; ++k) {
    const QStringList rows = k == 0 ? list0 : k == 5 ? list5 : QStringList();
    s += QStringLiteral("count( %1 )=%2\n").arg(k).arg(rows.size());
    for (int j = 0; j < rows.size(); ++j)
      s += QStringLiteral("count( %1 )( %2 )=%3\n").arg(k).arg(j).arg(rows[j]);
  }
  // Only the four seat captions have a colour key. 255 is 0x0000FF and 8454143 is 0x80FFFF, both
  // written in decimal.
  s += QStringLiteral(
      "count( 0 ) ForeColor=255\ncount( 1 ) ForeColor=8454143\n"
      "count( 2 ) ForeColor=8454143\ncount( 3 ) ForeColor=8454143\n");
  return s;
}

}  // namespace

TEST_F(HandRecord, TwoHandsAndARewrittenOneMatchTheFileByteForByte) {
  // The caption's colour is saved as a decimal number, so 0x0000FF appears as 255 in the expected
  // text.
  Score->ID[0].SetForeColor(0x0000FF);
  // The leading spaces and the empty row are written unchanged; the load test shows they do not
  // survive a read back.
  const QStringList first = {QStringLiteral("房间底金：100"), QStringLiteral("    indented"), QString()};
  const QStringList final1 = {QStringLiteral("最终分： -20金币")};
  Board(first, final1);
  SaveHandRecord(1);
  const QStringList second = {QStringLiteral("初始金币：5000")};
  Board(second, {});
  SaveHandRecord(2);
  // The second save appends a new section after the first one.
  EXPECT_EQ(FileBytes(), Gbk(Section(1, first, final1) + Section(2, second, {})));
  EXPECT_TRUE(FileBytes().contains("\xBD\xF0\xB1\xD2"));  // 金币 in GBK

  // The hand number recurs (a new table): keys are replaced in place, rows
  // past the new count stay behind.
  const QStringList again = {QStringLiteral("小计：30金币")};
  // The [juNum:1] section is rewritten rather than duplicated. Its list 0 count drops from 3 to 1
  // and its list 5 count from 1 to 0, so old rows 1 and 2 of list 0 and row 0 of list 5 remain.
  // The replacements below splice those leftovers into the expected text.
  Board(again, {});
  SaveHandRecord(1);
  QString want = Section(1, again, {});
  want.replace(
      QStringLiteral("count( 0 )( 0 )=小计：30金币\n"),
      QStringLiteral("count( 0 )( 0 )=小计：30金币\ncount( 0 )( 1 )=    indented\ncount( 0 )( 2 )=\n"));
  want.replace(QStringLiteral("count( 5 )=0\n"),
               QStringLiteral("count( 5 )=0\ncount( 5 )( 0 )=最终分： -20金币\n"));
  EXPECT_EQ(FileBytes(), Gbk(want + Section(2, second, {})));
}

TEST_F(HandRecord, ANicknameLosesItsControlCharacters) {
  // The newline is dropped, so the injected text stays inside seat 1's value and never starts its
  // own name( 0 ) line. Loading hand 3 then still gives seat 0 its own name.
  g_atSeatInfo[1].name = QStringLiteral("南\nname( 0 )=x");
  Board({}, {});
  SaveHandRecord(3);
  EXPECT_TRUE(FileBytes().contains(Gbk(QStringLiteral("name( 1 )=南name( 0 )=x\n"))));
  LoadHandRecord(3);
  EXPECT_EQ(Score->ID[0].Caption(), QStringLiteral("东家"));
}

TEST_F(HandRecord, LoadingBringsTheBoardBack) {
  WriteFile(
      QStringLiteral("[juNum:4]\nname( 0 )=甲\nPicIndex( 0 )=5\nname( 1 )=乙\nPicIndex( 1 )=\n"
                     "count( 0 )=3\ncount( 0 )( 0 )=    四个空格\ncount( 0 )( 1 )=   \n"
                     "count( 1 )=0\ncount( 2 )=1\ncount( 2 )( 0 )=行\n"
                     "count( 4 )=1\ncount( 4 )( 0 )=不读\n"
                     "count( 0 ) ForeColor=255\n"));
  // Stale state set before the load shows which parts LoadHandRecord replaces and which it leaves
  // alone.
  Score->Tou[1].SetPicture(QImage(4, 4, QImage::Format_RGB32), 999);
  Score->ID[3].SetCaption(QStringLiteral("旧"));
  for (int j = 0; j < 5; ++j) Score->State[1].AddItem(QStringLiteral("old"));
  Score->State[3].AddItem(QStringLiteral("kept"));
  Score->State[0].AddItem(QStringLiteral("old"));

  LoadHandRecord(4);
  EXPECT_EQ(Score->ID[0].Caption(), QStringLiteral("甲"));
  EXPECT_EQ(Score->ID[3].Caption(), QString());  // missing: blank
  EXPECT_EQ(Score->Tou[0].PictureResource(), 245);
  EXPECT_EQ(Score->Tou[1].PictureResource(), 999);  // no avatar: the old one stays
  // Indentation and blank rows are lost; a row without a key is one space.
  EXPECT_EQ(Rows(Score->State[0]), (QStringList{"四个空格", " ", " "}));
  // A count of 0 empties a list, even though it held five rows.
  EXPECT_EQ(Score->State[1].ListCount(), 0);
  EXPECT_EQ(Rows(Score->State[2]), QStringList{"行"});
  // No count of list 3: lists 3..7 and the colours stay.
  EXPECT_EQ(Rows(Score->State[3]), QStringList{"kept"});
  // The file holds "count( 4 )=1", but reading has already stopped at the missing list 3.
  EXPECT_EQ(Score->State[4].ListCount(), 0);
  // The colour keys come after the lists and are skipped too, so ID[0] keeps 0x80FFFF rather than
  // the file's 255.
  EXPECT_EQ(Score->ID[0].ForeColor(), 0x80FFFFu);
}

TEST_F(HandRecord, DamagedValuesReadAsMissing) {
  // Each case spoils seat 0's avatar, list 1's count and seat 0's colour at once. A bad avatar
  // keeps picture 999. A bad count reads as missing, so list 1 keeps its row and reading stops
  // there, while list 0's valid count of 2 still applies.
  const struct {
    const char* count;
    const char* avatar;
    const char* colour;
  } cases[] = {
      {"-1", "20", "red"}, {"99999999999", "x", "-5"}, {"abc", "-1", "99999999999"}, {"201", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // The arguments fill avatar, count and colour in that order, which is not the struct's field
    // order.
    WriteFile(
        QStringLiteral("[juNum:1]\nPicIndex( 0 )=%1\ncount( 0 )=2\ncount( 1 )=%2\n"
                       "count( 2 )=0\ncount( 3 )=0\ncount( 4 )=0\ncount( 5 )=0\ncount( 6 )=0\ncount( 7 )=0\n"
                       "count( 0 ) ForeColor=%3\n")
            .arg(QString::fromUtf8(c.avatar), QString::fromUtf8(c.count), QString::fromUtf8(c.colour)));
    Score->Tou[0].SetPicture(QImage(4, 4, QImage::Format_RGB32), 999);
    Score->State[1].Clear();
    Score->State[1].AddItem(QStringLiteral("kept"));
    LoadHandRecord(1);
    EXPECT_EQ(Score->Tou[0].PictureResource(), 999);
    // Two rows are made although the file holds no rows for list 0.
    EXPECT_EQ(Score->State[0].ListCount(), 2);
    EXPECT_EQ(Rows(Score->State[1]), QStringList{"kept"});
  }
  // A colour stored correctly is taken; a bad one (after a full read) is not.
  WriteFile(
      QStringLiteral("[juNum:1]\ncount( 0 )=0\ncount( 1 )=0\ncount( 2 )=0\ncount( 3 )=0\ncount( 4 )=0\n"
                     "count( 5 )=0\ncount( 6 )=0\ncount( 7 )=0\ncount( 0 ) ForeColor=255\n"
                     "count( 1 ) ForeColor=x\n"));
  // Every count is present here, so the read reaches the colour keys. ID[1] keeps its earlier
  // colour because "x" is not a number.
  LoadHandRecord(1);
  EXPECT_EQ(Score->ID[0].ForeColor(), 255u);
  EXPECT_EQ(Score->ID[1].ForeColor(), 0x80FFFFu);
}

TEST_F(HandRecord, HandZeroAndAMissingFileLeaveTheBoard) {
  Score->ID[0].SetCaption(QStringLiteral("留"));
  Score->State[0].AddItem(QStringLiteral("kept"));
  // Hand 0 changes nothing, not even the names.
  LoadHandRecord(0);
  EXPECT_EQ(Score->ID[0].Caption(), QStringLiteral("留"));
  LoadHandRecord(7);  // no file: the names blank, the rest stays
  EXPECT_EQ(Score->ID[0].Caption(), QString());
  EXPECT_EQ(Rows(Score->State[0]), QStringList{"kept"});
}

// A named pipe as the file, whose other end no one opens, is as a missing
// file: the settlement goes on without waiting on it.
TEST_F(HandRecord, ANamedPipeAsTheFileIsAsMissing) {
  const std::filesystem::path pipe = dir.filePath(QStringLiteral("info.vk")).toStdString();
  ASSERT_TRUE(testsupport::MakeNamedPipe(pipe));
  Score->ID[0].SetCaption(QStringLiteral("留"));
  Board({QStringLiteral("kept")}, {});
  EXPECT_TRUE(testsupport::ReturnsWithoutWaitingOn({pipe}, [] {
    SaveHandRecord(1);
    LoadHandRecord(1);
  }));
  // As with a missing file, the names are blanked and the lists stay.
  EXPECT_EQ(Score->ID[0].Caption(), QString());
  EXPECT_EQ(Rows(Score->State[0]), QStringList{"kept"});
  // The path is still a FIFO afterwards, so the save did not replace it with a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST_F(HandRecord, ReplayingFewerOrMoreRowsFitsTheLists) {
  WriteFile(
      QStringLiteral("[juNum:1]\ncount( 0 )=1\ncount( 0 )( 0 )=a\n"
                     "[juNum:2]\ncount( 0 )=3\ncount( 0 )( 0 )=a\ncount( 0 )( 1 )=b\ncount( 0 )( 2 )=c\n"));
  // With four rows in place, loading hand 1 must shrink the list to one row, then loading hand 2
  // must grow it to three.
  for (int j = 0; j < 4; ++j) Score->State[0].AddItem(QStringLiteral("x"));
  LoadHandRecord(1);
  EXPECT_EQ(Rows(Score->State[0]), QStringList{"a"});
  LoadHandRecord(2);
  EXPECT_EQ(Rows(Score->State[0]), (QStringList{"a", "b", "c"}));
}

TEST_F(HandRecord, TheHistoryReplaysTheDoubleClickedRowsHand) {
  WriteFile(QStringLiteral("[juNum:4]\nname( 0 )=第四局\n"));
  for (int j = 0; j < 6; ++j) {
    // Num row j reads j+1, so Num row 3 reads "4", the only hand in the file.
    Hero->Num.AddItem(QString::number(j + 1));
    for (int i = 0; i < 4; ++i) Hero->Grade[i].AddItem(QString::number(j));
  }
  Score->move(300, 200);
  Hero->Grade[1].SetListIndex(5);
  // A click on one grade list moves Num and the other three grade lists to the same row.
  Hero->Grade_Click(1);
  EXPECT_EQ(Hero->Num.ListIndex(), 5);
  for (int i : {0, 2, 3}) EXPECT_EQ(Hero->Grade[i].ListIndex(), 5) << i;

  Hero->Grade[2].SetListIndex(3);
  // Double-clicking row 3 takes hand number 4 from Num row 3, loads [juNum:4] onto Score and shows
  // Score at the place it was moved to.
  Hero->Grade_DblClick(2);
  EXPECT_EQ(Score->ID[0].Caption(), QStringLiteral("第四局"));
  EXPECT_TRUE(Score->isVisible());
  EXPECT_EQ(Score->pos(), QPoint(300, 200));
}

TEST_F(HandRecord, RecordWindowsDragOnlyWithTheLeftButtonAndCloseByTheirPictures) {
  int drags = 0;
  Score->StartDrag = [&] { ++drags; };
  // The argument is the mouse button: 2 starts no drag and 1 does. StartDrag is replaced by a
  // counter, so no real drag runs.
  Score->Form_MouseDown(2);
  EXPECT_EQ(drags, 0);
  Score->Form_MouseDown(1);
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(Score->size(), QSize(615, 429));
  EXPECT_EQ(Hero->size(), QSize(659, 385));
  EXPECT_EQ(Information->size(), QSize(220, 331));
  // Opacity is set on a 0 to 255 scale, at 200.
  EXPECT_NEAR(Score->windowOpacity(), 200.0 / 255, 0.01);
  Score->State[0].AddItem(QStringLiteral("kept"));
  Score->show();
  // Clicking the picture only hides the window; its lists keep their rows.
  Score->Image1_Click(1);
  EXPECT_FALSE(Score->isVisible());
  EXPECT_EQ(Score->State[0].ListCount(), 1);
  Hero->show();
  Hero->Image1_Click(0);
  EXPECT_FALSE(Hero->isVisible());
}
