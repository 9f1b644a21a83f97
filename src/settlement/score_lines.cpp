/*
 * Turns the four decoded settlement frames of a hand into the score board's text and into per-seat
 * results. SeatOutcomeOf builds one seat's lines from all four readings, because the bonus and
 * special-hand lines depend on which seats hold them, and it returns changes without touching any
 * window. FillScoreBoard reads the frames and writes each outcome into the board, the history list
 * and the seats' globals, placing each frame at its relative seat rather than at its frame index.
 */
#include "settlement/score_lines.h"

#include "settlement/record_windows.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace settlement {

using namespace shared;

namespace {

const QString kSubtotalRule = QString(14, QLatin1Char('-'));
const QString kWealthRule = QString(21, QLatin1Char('-'));
const QString kTotalRule = QString(11, QLatin1Char('-'));

// 天的 and 地的: a holder gains 15, every other seat pays 5.
void PairBonusLine(QStringList& lines, const std::array<SettlementReading, 4>& rows, int index, int b,
                   const QString& name) {
  // The bonus appears on every seat's lines as soon as any one seat holds it; with no holder, no
  // seat gets a line.
  bool any = false;
  for (const auto& row : rows) any = any || row.bonus[b] == 1;
  if (!any) return;
  lines << (rows[index].bonus[b] == 1 ? name + QStringLiteral("  15") : QStringLiteral("   －5 "));
}

// 一枝花 and 无花果: each holder gains value and pays share to every other
// holder; every other seat pays share to each holder.
void SharedBonusLine(QStringList& lines, const std::array<SettlementReading, 4>& rows, int index, int b,
                     const QString& name, int value, int share) {
  // Example for 一枝花 (value 9, share 3) with two holders: each holder gets "一枝花  9   －3", and each
  // other seat gets "   －6", the share times the holder count.
  int holders = 0;
  for (const auto& row : rows) holders += row.bonus[b] == 1 ? 1 : 0;
  if (holders == 0) return;
  if (rows[index].bonus[b] != 1)
    lines << QStringLiteral("   －") + QString::number(share * holders);
  else if (holders == 1)
    lines << name + QString::number(value);
  else
    lines << name + QString::number(value) + QStringLiteral("   －") + QString::number(share * (holders - 1));
}

void CardLines(QStringList& lines, const std::array<SettlementReading, 4>& rows,
               const SettlementReading& own) {
  // A 六对半 anywhere is checked before a 十三单, so with both present the 十三单 holder gets "的士 －30 ".
  // Without special hands, 13 cards left gives the taxi line, 12 the 麻木 line, and 2..11 the count
  // itself.
  const int n = own.cardsLeft;
  bool any1 = false, any2 = false;
  for (const auto& row : rows) {
    any1 = any1 || row.specialHand == 1;
    any2 = any2 || row.specialHand == 2;
  }
  if (any1) {
    if (own.specialHand == 1)
      lines << QString() << QStringLiteral("六对半 90");
    else
      lines << QStringLiteral("的士 －30 ") << QString();
  } else if (any2) {
    if (own.specialHand == 2)
      lines << QString() << QStringLiteral("十三单 180");
    else
      lines << QStringLiteral("的士 －60 ") << QString();
  } else if (n == 13) {
    lines << QStringLiteral("的士 －30 ");
  }
  if (n == 12) lines << QStringLiteral("麻木 －20 ");
  if (n >= 2 && n <= 11) lines << QStringLiteral("所剩牌的张数 ") + QString::number(n);
  // One card left shows the 保底 line only without 包牌; with 包牌 it gets a blank instead, and 0 cards
  // adds one more blank.
  if (own.baoPai == 0 && n == 1) lines << QStringLiteral("所剩牌的张数 1保底");
  if (own.baoPai == 1) lines << QString() << QStringLiteral("包牌 ");
  if (own.baoPai == 1 && n == 1) lines << QString();
  if (own.baoPai == 0) lines << QString() << QString();
  if (n == 0) lines << QString();
}

}  // namespace

QString LevelTitle(int level) {
  static const char16_t* const kDigits[] = {u"",   u"一", u"二", u"三", u"四",
                                            u"五", u"六", u"七", u"八", u"九"};
  // Example: 23 gives tens 2 and units 3, so "二" "十" "三" makes "第二十三级"; 10 has no tens digit and
  // an empty units digit, giving "第十级".
  if (level < 1 || level > 40) return QString();
  QString numerals;
  const int tens = level / 10, units = level % 10;
  if (tens > 1) numerals += QString::fromUtf16(kDigits[tens]);
  if (tens > 0) numerals += QStringLiteral("十");
  numerals += QString::fromUtf16(kDigits[units]);
  return QStringLiteral("第") + numerals + QStringLiteral("级");
}

bool IsWinner(const SettlementReading& row) {
  // A special hand is scored with all 13 cards still held, so such a seat also wins, e.g.
  // specialHand 1 with 13 cards left.
  return row.cardsLeft == 0 || ((row.specialHand == 1 || row.specialHand == 2) && row.cardsLeft == 13);
}

SeatOutcome SeatOutcomeOf(const std::array<SettlementReading, 4>& rows, int index, const TableTerms& terms) {
  const SettlementReading& own = rows[index];
  const bool winner = IsWinner(own);
  SeatOutcome out;
  QStringList& lines = out.lines;
  CardLines(lines, rows, own);
  if (terms.bombMultiplier != 1)
    lines << QStringLiteral("炸弹倍数× ") + QString::number(terms.bombMultiplier);

  const QString coins = QStringLiteral("金币");
  const QString subtotal = table_window::AmountText(own.subtotal);
  // Amounts are magnitudes. A loser's nonzero subtotal gets its minus here; a zero subtotal keeps
  // the extra space with no sign.
  if (winner)
    lines << QStringLiteral("小计：") + subtotal + coins;
  else if (own.subtotal == 0)
    lines << QStringLiteral("小计： ") + subtotal + coins;
  else
    lines << QStringLiteral("小计： -") + subtotal + coins;
  lines << kSubtotalRule;

  PairBonusLine(lines, rows, index, 0, QStringLiteral("天的"));
  PairBonusLine(lines, rows, index, 1, QStringLiteral("地的"));
  SharedBonusLine(lines, rows, index, 2, QStringLiteral("一枝花  "), 9, 3);
  SharedBonusLine(lines, rows, index, 3, QStringLiteral("无花果  "), 12, 4);
  lines << QString();
  // The wealth line and its rule appear only when Val of the wealth text is nonzero and a
  // multiplier is set.
  if (Val(terms.wealthText.toStdString()) != 0 && terms.wealthMultiplier != 0)
    lines << QStringLiteral("财富加倍 ×") + terms.wealthText << kWealthRule;
  lines << QString();

  const QString total = table_window::AmountText(own.total);
  // For non-winners the sign byte decides the minus: 1 gives none and 2 gives one. A nonzero total
  // with any other sign adds no total line.
  if (winner)
    lines << QStringLiteral("总分：") + total + coins;
  else if (own.total == 0 || own.sign == 1)
    lines << QStringLiteral("总分： ") + total + coins;
  else if (own.sign == 2)
    lines << QStringLiteral("总分： -") + total + coins;
  lines << kTotalRule;
  lines << (own.capped != 0 && terms.wealthMultiplier != 0 ? QStringLiteral("    封顶") : QString());

  const double f = own.finalResult;
  const QString finalText = table_window::AmountText(f) + coins;
  // A winner, or a nonzero result with sign 1, gains f and shows its note when highlighted, while
  // sign 2 loses f. A nonzero result with any other sign leaves finalLine, highlighted and
  // gradeRow unset.
  if (winner || (f != 0 && own.sign == 1)) {
    lines << (own.highlight == 1 ? own.note : QString());
    out.highlighted = own.highlight == 1;
    out.finalLine = QStringLiteral("最终分：") + finalText;
    out.gradeRow = table_window::AmountText(f);
    out.totalChange = f;
  } else if (f == 0) {
    lines << QString();
    out.highlighted = false;
    out.finalLine = QStringLiteral("最终分： ") + finalText;
    out.gradeRow = table_window::AmountText(f);
  } else if (own.sign == 2) {
    lines << QString();
    out.highlighted = false;
    out.finalLine = QStringLiteral("最终分： -") + finalText;
    out.gradeRow = QStringLiteral("-") + table_window::AmountText(f);
    out.totalChange = -f;
  }

  // Wins and losses follow the sign, not the amount: a zero result with sign 1 still counts a win,
  // with a gold change of 0.
  if (winner || own.sign == 1) {
    out.winsChange = 1;
    out.goldChange = f;
  } else if (own.sign == 2) {
    out.lossesChange = 1;
    out.goldChange = -f;
  }
  return out;
}

void FillScoreBoard(const std::array<shared::MessageFrame, 4>& frames, uint32_t roomStake) {
  ScoreWindow& score = *Score;
  HeroWindow& hero = *Hero;
  auto& form = *table_window::MainForm;
  for (int k = 0; k < 8; ++k) score.State[k].Clear();
  for (int k = 0; k < kSeatCount; ++k)
    score.State[k].AddItem(QStringLiteral("房间底金：") + QString::number(roomStake));
  for (int k = 0; k < kSeatCount; ++k)
    score.State[k].AddItem(QStringLiteral("初始金币：") + table_window::AmountText(g_atUserInfo[k].gold));

  std::array<SettlementReading, 4> rows;
  for (int i = 0; i < 4; ++i) rows[i] = ReadSettlement(frames[i]);
  const TableTerms terms{g_nBombMultiplier, g_sWealthText, g_nWealthMultiplier};
  for (int i = 0; i < 4; ++i) {
    // rows[i] is in frame order; r puts it at its relative seat on the board, in the history and
    // in the user info.
    const int r = rows[i].seat;
    const SeatOutcome out = SeatOutcomeOf(rows, i, terms);
    for (const QString& line : out.lines) score.State[r].AddItem(line);
    if (out.finalLine) score.State[r + 4].AddItem(*out.finalLine);
    // An outcome that leaves highlighted unset keeps the name's current colour.
    if (out.highlighted) score.ID[r].SetForeColor(*out.highlighted ? platform::kRed : kNameColour);

    // Every hand gains its row, so row k stays hand k + 1.
    hero.Grade[r].AddItem(out.gradeRow);
    g_adHeroTotal[r] += out.totalChange;
    hero.sunScore[r].SetCaption(table_window::AmountText(g_adHeroTotal[r]));

    UserInfo& user = g_atUserInfo[r];
    user.wins += out.winsChange;
    user.losses += out.lossesChange;
    // Gold moves only when a win or loss was counted, and it never drops below 0; e.g. 30 gold
    // losing 50 ends at 0.
    if (out.winsChange || out.lossesChange) user.gold = std::max(0.0, user.gold + out.goldChange);

    // A level outside 1..40 keeps the previous caption, since LevelTitle would return an empty
    // one.
    if (rows[i].level >= 1 && rows[i].level <= 40) {
      form.Level[r].SetCaption(LevelTitle(rows[i].level));
      form.Level[r].ZOrder(0);
    }
    form.Cash[r].SetCaption(table_window::AmountText(user.gold) +
                            (rows[i].currencyUnit == 1 ? QStringLiteral("金币") : QStringLiteral("金条")));
  }
}

}  // namespace settlement
