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
  ResetTableState();
  EXPECT_FALSE(g_bLoggedIn);
  EXPECT_TRUE(g_sLobbyTitle.isEmpty());
  EXPECT_EQ(g_atSeatHand[2].cardCount, 0);
  EXPECT_TRUE(g_atUserInfo[1].nickname.isEmpty());
  EXPECT_EQ(g_anTableCards.Count(3), 0);
  EXPECT_EQ(g_fScaleX, 0.0f);
  EXPECT_EQ(g_abyDispatchFrame.MsgNo(), 0);
}

TEST(ResetTableState, NamesAreViewsOfTheirGroup) {
  ResetTableState();
  g_connectionState.bLeaving = true;
  EXPECT_TRUE(g_bLeaving);
  g_nLastPlayCount = 5;
  EXPECT_EQ(g_playState.nLastPlayCount, 5);
}
