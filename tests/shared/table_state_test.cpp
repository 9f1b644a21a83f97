/*
 * Checks that ResetTableState returns every group of shared table globals to zero or empty. It
 * also checks that names such as g_bLeaving and g_nLastPlayCount alias fields of their group, so a
 * write through one shows through the other.
 */
#include "shared/table_state.h"

#include <gtest/gtest.h>

using namespace shared;

TEST(ResetTableState, PutsEveryGroupBackToItsStartValue) {
  g_bLoggedIn = true;
  g_sLobbyTitle = QStringLiteral("蔚可山庄");
  g_atSeatHand[2].cardCount = 9;
  g_atUserInfo[1].nickname = QStringLiteral("x");
  g_anTableCards.Count(3) = 4;
  g_fScaleX = 1.0f;
  g_abyDispatchFrame[3] = 6;
  g_nReadingCount = 3;
  g_anReadings[2].rows[0] = 7;
  g_nHintCount = 21;
  g_anHints[20].rows[4] = 9;
  ResetTableState();
  EXPECT_FALSE(g_bLoggedIn);
  EXPECT_TRUE(g_sLobbyTitle.isEmpty());
  EXPECT_EQ(g_atSeatHand[2].cardCount, 0);
  EXPECT_TRUE(g_atUserInfo[1].nickname.isEmpty());
  EXPECT_EQ(g_anTableCards.Count(3), 0);
  EXPECT_EQ(g_fScaleX, 0.0f);
  // Byte 3 holds the message number, so the 6 written there reads back as 0 once the frame is
  // cleared.
  EXPECT_EQ(g_abyDispatchFrame.MsgNo(), 0);
  EXPECT_EQ(g_nReadingCount, 0);
  EXPECT_EQ(g_anReadings[2].rows[0], 0);
  EXPECT_EQ(g_nHintCount, 0);
  EXPECT_EQ(g_anHints[20].rows[4], 0);
}

TEST(ResetTableState, NamesAreViewsOfTheirGroup) {
  ResetTableState();
  g_connectionState.bLeaving = true;
  EXPECT_TRUE(g_bLeaving);
  g_nLastPlayCount = 5;
  EXPECT_EQ(g_playState.nLastPlayCount, 5);
}
