/*
 * Exercises the table window's shared helpers: restoring and minimising the lobby window found by
 * its title, wrapping text into a list box by display columns, the GBK single-byte test, left
 * padding, amount text and the table wealth multiplier. UtilitiesTest puts a list box on a bare
 * form and reads its lines back in order. The plain TESTs call the helpers directly with tables of
 * cases. The lobby tests read the lobby fake's recorded system commands and the host's ended flag,
 * both inherited from the fixture base.
 */
#include "table_window/shared_utilities.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/controls.h"
#include "platform/guard.h"
#include "support/table_test.h"

using namespace table_window;
using namespace shared;
using testsupport::FakeLobbyLink;

namespace {

// form is declared before list, so it already exists when list is built with &form as its parent,
// and list is destroyed first.
class UtilitiesTest : public testsupport::TableTest {
 protected:
  // Copies the entries from index 0 up to ListCount() - 1, so an empty list gives an empty
  // QStringList.
  QStringList Lines() const {
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i) out << list.List(i);
    return out;
  }
  QWidget form;
  platform::ListBox list{&form};
};

QString Repeat(const QString& unit, int n) { return unit.repeated(n); }
QString Ascii(int from, int to) {  // characters numbered from..to, cycling a..z
  QString s;
  // Character i is 'a' + (i - 1) % 26, so Ascii(1, 3) is "abc" and Ascii(26, 28) is "zab".
  for (int i = from; i <= to; ++i) s += QChar('a' + (i - 1) % 26);
  return s;
}

}  // namespace

// Restore is called before minimise, and the lobby records SC_RESTORE then SC_MINIMIZE in that
// order; a title that matches a window must not end the program.
TEST_F(UtilitiesTest, LobbyRestoreAndMinimiseGoToTheWindowWithTheTitle) {
  g_sLobbyTitle = QStringLiteral("蔚可山庄");
  RestoreLobbyWindow();
  MinimizeLobbyWindow();
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE, platform::SC_MINIMIZE}));
  EXPECT_FALSE(host.ended);
}

// Even with no lobby windows at all, a title of only spaces sends nothing and does not end the
// program, so it is treated as blank rather than as an unknown title.
TEST_F(UtilitiesTest, ABlankLobbyTitleDoesNothingAtAll) {
  lobby.windows.clear();
  g_sLobbyTitle = QStringLiteral("   ");
  RestoreLobbyWindow();
  MinimizeLobbyWindow();
  EXPECT_TRUE(lobby.events.empty());
  EXPECT_FALSE(host.ended);
}

// An unknown title ends the program by throwing platform::ProgramEnded, sets host.ended and sends
// no command before that.
TEST_F(UtilitiesTest, ATitleThatNamesNoWindowEndsTheProgram) {
  g_sLobbyTitle = QStringLiteral("别的大厅");
  EXPECT_THROW(RestoreLobbyWindow(), platform::ProgramEnded);
  EXPECT_TRUE(host.ended);
  EXPECT_TRUE(lobby.SysCommands().empty());
}

// At width 44, 100 one-byte characters give a first line of 45, then lines of a leading space plus
// 43; 30 double-byte characters give 23, then a space and the last 7. Text stops at the first NUL,
// so the 59 characters before it give 45 plus 14, and a leading NUL gives no lines, as empty text
// does.
TEST_F(UtilitiesTest, WrapsTextByDisplayColumns) {
  const struct {
    const char* name;
    QString text;
    int width;
    QStringList want;
  } cases[] = {
      {"100 one-byte characters",
       Ascii(1, 100),
       44,
       {Ascii(1, 45), " " + Ascii(46, 88), " " + Ascii(89, 100)}},
      {"30 double-byte characters", Repeat("中", 30), 44, {Repeat("中", 23), " " + Repeat("中", 7)}},
      {"NUL at position 60", Ascii(1, 59) + QChar(0) + "tail", 44, {Ascii(1, 45), " " + Ascii(46, 59)}},
      {"short text is one line", "hello", 44, {"hello"}},
      {"empty text", "", 44, {}},
      {"text starting with NUL", QString(QChar(0)) + "abc", 44, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is cleared for each case so that each case's lines are compared on their own.
    list.Clear();
    AddWrappedTextToList(list, c.text, static_cast<int16_t>(c.width));
    EXPECT_EQ(Lines(), c.want);
  }
}

// " x" passes although it holds two characters, so the check does not demand a one-byte string;
// the full-width comma counts as double-byte.
TEST(IsSingleByteChar, ByGbkByteLength) {
  EXPECT_TRUE(IsSingleByteChar("a"));
  EXPECT_TRUE(IsSingleByteChar(" x"));
  EXPECT_FALSE(IsSingleByteChar("中"));
  EXPECT_FALSE(IsSingleByteChar("，"));
  EXPECT_TRUE(IsSingleByteChar(QString::fromUtf8("😀")));  // no GBK code: "?"
}

TEST(PadLeftSpaces, PutsSpacesInFrontUpToTheWidth) {
  EXPECT_EQ(PadLeftSpaces("x", 3), "  x");
  EXPECT_EQ(PadLeftSpaces("abcd", 3), "abcd");
  EXPECT_EQ(PadLeftSpaces("中", 2), " 中");  // counts characters, not columns
}

// The score board, the gold labels, the player card and the prize count-up
// all write their amounts through it.
TEST(AmountText, WholeAmountsHaveNoDecimalPointAndOthersKeepTheirs) {
  // -0.0 must print without a sign, and large whole values print every digit rather than an
  // exponent; 123456789012345678.0 expects "123456789012345680" because that is the nearest double
  // to the literal.
  const struct {
    double in;
    const char* want;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1500, "1500"},
      {-60, "-60"},
      {2.5, "2.5"},
      {-0.25, "-0.25"},
      {1e12, "1000000000000"},
      {1e15, "1000000000000000"},
      {123456789012345678.0, "123456789012345680"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(AmountText(c.in), QString::fromLatin1(c.want));
  }
}

// Zeros and negatives are skipped: {-1, 0, 7, -5} gives 7, and all zeros give 0.
TEST_F(UtilitiesTest, TableWealthMultiplierIsTheSmallestPositiveEntry) {
  const struct {
    std::array<int32_t, 4> seats;
    int32_t want;
  } cases[] = {{{0, 3, 2, 0}, 2}, {{5, 3, 0, 8}, 3}, {{0, 0, 0, 0}, 0}, {{-1, 0, 7, -5}, 7}};
  for (const auto& c : cases) {
    g_anSeatWealth = c.seats;
    EXPECT_EQ(GetTableWealthMultiplier(), c.want);
  }
}
