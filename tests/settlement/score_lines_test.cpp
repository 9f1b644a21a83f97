/*
 * Tests how settlement frames become text. Each seat's fields go through BuildSettlement and
 * ReadSettlement. SeatOutcomeOf turns the four readings into one seat's lines, final line,
 * grade-history row and highlight, and LevelTitle names levels. FillScoreBoard writes a whole hand
 * to the score board, the history window, the table's labels and the shared user records. Seats
 * are told apart by their seat bits, not by their places in the array, and expected lines are
 * spelled out row by row.
 */
#include "settlement/score_lines.h"

#include "settlement_test.h"

using namespace settlement;
using namespace shared;
using testsupport::SettlementTest;

namespace {

// These are dash rules: 14 dashes under a subtotal, 11 under a total and 21 under the
// wealth-doubling line. E is an empty row.
const QString kSub = QString(14, QLatin1Char('-'));
const QString kTot = QString(11, QLatin1Char('-'));
const QString kWealth = QString(21, QLatin1Char('-'));
const QString E;

class ScoreLines : public SettlementTest {
 protected:
  // The frames make a round trip through their bytes, so the outcome sees only what the encoding
  // keeps.
  std::array<SettlementReading, 4> Read(const std::array<SettlementFields, 4>& fields) {
    std::array<SettlementReading, 4> rows;
    for (int i = 0; i < 4; ++i) rows[i] = ReadSettlement(BuildSettlement(fields[i]));
    return rows;
  }
  // These are raw frames, the form FillScoreBoard takes.
  std::array<MessageFrame, 4> Frames(const std::array<SettlementFields, 4>& fields) {
    std::array<MessageFrame, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = BuildSettlement(fields[i]);
    return out;
  }
};

// f is taken by value, so one case can change a single field inline without touching the fixture's
// builders.
SettlementFields With(SettlementFields f, const std::function<void(SettlementFields&)>& change) {
  change(f);
  return f;
}

}  // namespace

TEST_F(ScoreLines, LinesOfEachKindOfSeat) {
  using S = SettlementTest;
  // With a bomb multiple of 1 and a factor of "1", neither the bomb line nor the wealth lines
  // appear. The last case shows them by contrast.
  const TableTerms plain{1, QStringLiteral("1"), 0};
  // finalLine and highlighted are optional so that the unlisted-sign case can expect neither of
  // them.
  struct Case {
    const char* name;
    std::array<SettlementFields, 4> frames;
    int index;
    TableTerms terms;
    QStringList lines;
    std::optional<QString> finalLine;
    QString grade;
    std::optional<bool> highlighted;
  } cases[] = {
      {"winner",
       {S::Winner(0, 30), S::Loser(1, 5, 10), S::Loser(2, 5, 10), S::Loser(3, 5, 10)},
       0,
       plain,
       {E, E, E, "小计：30金币", kSub, E, E, "总分：30金币", kTot, E, E},
       "最终分：30金币",
       "30",
       false},
      {"loser with twelve cards",
       {S::Winner(0, 30), S::Loser(1, 12, 20), S::Loser(2, 5, 10), S::Loser(3, 5, 10)},
       1,
       plain,
       {"麻木 －20 ", E, E, "小计： -20金币", kSub, E, E, "总分： -20金币", kTot, E, E},
       "最终分： -20金币",
       "-20",
       false},
      {"non-winner with sign 1 shows a minus subtotal",
       {S::Winner(0, 30), With(S::Loser(1, 5, 20), [](auto& f) { f.sign = 1; }), S::Loser(2, 5, 10),
        S::Loser(3, 5, 10)},
       1,
       plain,
       {"所剩牌的张数 5", E, E, "小计： -20金币", kSub, E, E, "总分： 20金币", kTot, E, E},
       "最终分：20金币",
       "20",
       false},
      {"two holders of 一枝花: the holder",
       {With(S::Winner(0, 30), [](auto& f) { f.yiZhiHua = 1; }), S::Loser(1, 5, 10),
        With(S::Loser(2, 5, 10), [](auto& f) { f.yiZhiHua = 1; }), S::Loser(3, 5, 10)},
       0,
       plain,
       {E, E, E, "小计：30金币", kSub, "一枝花  9   －3", E, E, "总分：30金币", kTot, E, E},
       "最终分：30金币",
       "30",
       false},
      {"two holders of 一枝花: another seat",
       {With(S::Winner(0, 30), [](auto& f) { f.yiZhiHua = 1; }), S::Loser(1, 5, 10),
        With(S::Loser(2, 5, 10), [](auto& f) { f.yiZhiHua = 1; }), S::Loser(3, 5, 10)},
       1,
       plain,
       {"所剩牌的张数 5", E, E, "小计： -10金币", kSub, "   －6", E, E, "总分： -10金币", kTot, E, E},
       "最终分： -10金币",
       "-10",
       false},
      {"one card left without 包牌",
       {S::Winner(0, 30), S::Loser(1, 1, 10), S::Loser(2, 5, 10), S::Loser(3, 5, 10)},
       1,
       plain,
       {"所剩牌的张数 1保底", E, E, "小计： -10金币", kSub, E, E, "总分： -10金币", kTot, E, E},
       "最终分： -10金币",
       "-10",
       false},
      {"one card left with 包牌",
       {S::Winner(0, 30), With(S::Loser(1, 1, 10), [](auto& f) { f.baoPai = 1; }), S::Loser(2, 5, 10),
        S::Loser(3, 5, 10)},
       1,
       plain,
       {E, "包牌 ", E, "小计： -10金币", kSub, E, E, "总分： -10金币", kTot, E, E},
       "最终分： -10金币",
       "-10",
       false},
      {"六对半 wins with thirteen cards",
       {S::Loser(0, 5, 30),
        With(S::Winner(1, 90),
             [](auto& f) {
               // Thirteen cards with special hand 1 give the line "六对半 90". This puts four rows
               // before the subtotal instead of three.
               f.cardsLeft = 13;
               f.specialHand = 1;
             }),
        S::Loser(2, 5, 30), S::Loser(3, 5, 30)},
       1,
       plain,
       {E, "六对半 90", E, E, "小计：90金币", kSub, E, E, "总分：90金币", kTot, E, E},
       "最终分：90金币",
       "90",
       false},
      {"the others of a 六对半",
       {S::Loser(0, 5, 30),
        With(S::Winner(1, 90),
             [](auto& f) {
               // Seat 0 is now a payer: the 的士 line plus its card count put five rows before the
               // subtotal.
               f.cardsLeft = 13;
               f.specialHand = 1;
             }),
        S::Loser(2, 5, 30), S::Loser(3, 5, 30)},
       0,
       plain,
       {"的士 －30 ", E, "所剩牌的张数 5", E, E, "小计： -30金币", kSub, E, E, "总分： -30金币", kTot, E, E},
       "最终分： -30金币",
       "-30",
       false},
      {"an unlisted sign: no total, no final, an empty row",
       {S::Winner(0, 30), With(S::Loser(1, 5, 10), [](auto& f) { f.sign = 3; }), S::Loser(2, 5, 10),
        S::Loser(3, 5, 10)},
       1,
       plain,
       {"所剩牌的张数 5", E, E, "小计： -10金币", kSub, E, E, kTot, E},
       std::nullopt,
       "",
       std::nullopt},
      {"bombs, wealth doubling, a cap and a highlighted note",
       {With(S::Winner(0, 30),
             [](auto& f) {
               // capped adds the "    封顶" row and highlight sets highlighted. The GBK note comes
               // out as the last row.
               f.capped = 1;
               f.highlight = 1;
               f.note = "\xB9\xA7\xCF\xB2";  // 恭喜 in GBK
             }),
        S::Loser(1, 5, 10), S::Loser(2, 5, 10), S::Loser(3, 5, 10)},
       0,
       {4, QStringLiteral("2"), 2},
       {E, E, E, "炸弹倍数× 4", "小计：30金币", kSub, E, "财富加倍 ×2", kWealth, E, "总分：30金币", kTot,
        "    封顶", "恭喜"},
       "最终分：30金币",
       "30",
       true},
  };
  // Sign 2 marks the fixture's losers. Sign 1 keeps the subtotal negative but shows the total,
  // final and grade as positive. The unlisted sign 3 drops the total text, the final and the grade
  // row, leaving 9 lines instead of 11.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SeatOutcome have = SeatOutcomeOf(Read(c.frames), c.index, c.terms);
    EXPECT_EQ(have.lines, c.lines);
    EXPECT_EQ(have.finalLine, c.finalLine);
    EXPECT_EQ(have.gradeRow, c.grade);
    EXPECT_EQ(have.highlighted, c.highlighted);
  }
}

TEST_F(ScoreLines, WithoutSpecialHandsThreeLinesPrecedeTheSubtotal) {
  // The loop runs 0 to 13 cards, each with and without 包牌. This covers the 麻木 line at 12, the 保底
  // note at 1 and the 包牌 row, and the subtotal must stay at index 3 in all of them. value(3) gives
  // an empty string for a short list, so a short list fails with its joined lines shown.
  for (int n = 0; n <= 13; ++n) {
    for (uint8_t bao : {0, 1}) {
      SCOPED_TRACE(testing::Message() << n << " cards, 包牌 " << int(bao));
      auto f = Loser(1, static_cast<uint8_t>(n), 10);
      f.baoPai = bao;
      const auto rows = Read({Winner(0, 30), f, Loser(2, 5, 10), Loser(3, 5, 10)});
      const QStringList lines = SeatOutcomeOf(rows, 1, {1, "1", 0}).lines;
      EXPECT_TRUE(lines.value(3).startsWith(QStringLiteral("小计："))) << lines.join('|').toStdString();
    }
  }
}

TEST_F(ScoreLines, LevelTitles) {
  const struct {
    int level;
    const char* want;
  } cases[] = {{1, "第一级"},    {7, "第七级"},      {10, "第十级"},     {11, "第十一级"}, {19, "第十九级"},
               {20, "第二十级"}, {21, "第二十一级"}, {39, "第三十九级"}, {40, "第四十级"}, {0, ""},
               {41, ""}};
  // Levels 1 to 40 get titles in Chinese numerals, for example 11 gives 第十一级. Levels 0 and 41 give
  // an empty string.
  for (const auto& c : cases) EXPECT_EQ(LevelTitle(c.level), QString::fromUtf8(c.want)) << c.level;
}

TEST_F(ScoreLines, TheBoardTheHistoryAndTheSeats) {
  // Seat 2 starts with 15 gold and loses 20; seat 0 starts with the fixture's 5000 and wins 7.
  g_atUserInfo[2].gold = 15;
  g_atUserInfo[0].wins = 3;
  g_atUserInfo[2].losses = 4;
  g_adHeroTotal[2] = 100;
  auto loser = Loser(2, 5, 20);
  // Currency unit 2 changes the unit on seat 2's cash label from 金币 to 金条.
  loser.currencyUnit = 2;
  loser.level = 41;  // no title: the label keeps its text
  form->Level[2].SetCaption(QStringLiteral("old"));
  auto winner = Winner(0, 7);
  winner.highlight = 1;
  // The frames come in seat order 1, 2, 0, 3. The board shows 250, the second argument, not the
  // frames' own stake of 100.
  FillScoreBoard(Frames({Loser(1, 13, 0), loser, winner, Loser(3, 5, 0)}), 250);

  EXPECT_EQ(Score->State[0].List(0), QStringLiteral("房间底金：250"));
  EXPECT_EQ(Score->State[2].List(1), QStringLiteral("初始金币：15"));
  // Lists 4 to 7 hold the final lines of seats 0 to 3, so seat 2's final is in list 6.
  EXPECT_EQ(Rows(Score->State[6]), QStringList{QStringLiteral("最终分： -20金币")});
  EXPECT_EQ(Rows(Score->State[4]), QStringList{QStringLiteral("最终分：7金币")});
  // The highlighted winner's caption turns 0x0000FF, while seat 2 keeps 0x80FFFF.
  EXPECT_EQ(Score->ID[0].ForeColor(), 0x0000FFu);
  EXPECT_EQ(Score->ID[2].ForeColor(), 0x80FFFFu);
  // The gold stops at 0, whatever the result.
  EXPECT_EQ(g_atUserInfo[2].gold, 0);
  EXPECT_EQ(form->Cash[2].Caption(), QStringLiteral("0金条"));
  EXPECT_EQ(form->Level[2].Caption(), QStringLiteral("old"));
  // Sign 2 counts a loss, so 4 losses become 5.
  EXPECT_EQ(g_atUserInfo[2].losses, 5);
  EXPECT_EQ(g_atUserInfo[0].gold, 5007);
  EXPECT_EQ(g_atUserInfo[0].wins, 4);
  // The winner's level byte is the amount's low byte, 7, which gives 第七级. The cash label shows
  // 5000 + 7.
  EXPECT_EQ(form->Level[0].Caption(), QStringLiteral("第七级"));
  EXPECT_EQ(form->Cash[0].Caption(), QStringLiteral("5007金币"));
  // A non-winner with 0 still gets its row; the running totals follow.
  EXPECT_EQ(Rows(Hero->Grade[1]), QStringList{QStringLiteral("0")});
  EXPECT_EQ(Rows(Hero->Grade[2]), QStringList{QStringLiteral("-20")});
  // The running totals come out as 100 - 20 = 80 for seat 2 and 0 + 7 = 7 for seat 0.
  EXPECT_EQ(Hero->sunScore[2].Caption(), QStringLiteral("80"));
  EXPECT_EQ(Hero->sunScore[0].Caption(), QStringLiteral("7"));
  EXPECT_EQ(g_atUserInfo[1].losses, 1);  // sign 2 counts a loss even at 0
  EXPECT_EQ(g_atUserInfo[1].gold, 5000);
}
