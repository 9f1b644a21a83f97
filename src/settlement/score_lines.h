#pragma once
// The score board's lines of a hand and the hand's results on the seats: the
// texts, spaces included, are what the board and the hand-history file keep.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "settlement/settlement_frame.h"
#include "shared/message_frame.h"

namespace settlement {

// What the table adds to every seat's lines.
struct TableTerms {
  int32_t bombMultiplier = 1;  // g_nBombMultiplier
  QString wealthText;          // g_sWealthText
  int32_t wealthMultiplier = 0;
};

// One seat's share of the hand.
struct SeatOutcome {
  QStringList lines;                 // its scoring lines after the two opening lines
  std::optional<QString> finalLine;  // its final-result line, when it gets one
  std::optional<bool> highlighted;   // its name colour: red, light yellow, or unchanged
  QString gradeRow;                  // its row of the per-hand list (empty: an unlisted sign)
  double totalChange = 0;            // to its running total
  double goldChange = 0;             // to its gold (before the floor at 0)
  int winsChange = 0, lossesChange = 0;
};

// Whether the seat won: it went out, or holds a special hand with 13 cards.
bool IsWinner(const SettlementReading& row);
// The outcome of rows[index] among the four rows of the hand.
SeatOutcome SeatOutcomeOf(const std::array<SettlementReading, 4>& rows, int index, const TableTerms& terms);
// "第一级" .. "第四十级"; empty outside 1..40.
QString LevelTitle(int level);

// Fills the score board and the per-hand list from the hand's four frames
// and applies the results to the seats' gold, wins, losses, level and gold
// labels. roomStake is the stake of the frame that completed the set.
void FillScoreBoard(const std::array<shared::MessageFrame, 4>& frames, uint32_t roomStake);

}  // namespace settlement
