#include "table_view/deal.h"

#include "shared/run_time_error.h"
#include "table_view/table_reset.h"
#include "table_view_test.h"

using namespace table_view;
using namespace shared;

namespace {

// 13 cards in dealt order, one with a card id above 127.
std::vector<CardCode> ThirteenCards() {
  return {MakeCardCode(3, kSpades),       MakeCardCode(14, kHearts),
          MakeCardCode(15, kDiamonds),    MakeCardCode(14, kSpades, false, 0, 200),
          MakeCardCode(7, kClubs),        MakeCardCode(9, kHearts),
          MakeCardCode(10, kDiamonds),    MakeCardCode(11, kSpades),
          MakeCardCode(12, kHearts),      MakeCardCode(13, kClubs),
          MakeCardCode(5, kHearts, true), MakeCardCode(4, kDiamonds),
          MakeCardCode(6, kSpades)};
}

class DealTest : public testsupport::TableViewTest {
 protected:
  // One tick of the flying card as the test saw it right after the move.
  struct Tick {
    double left, top;
    int ownShown;  // own pictures on show
    std::array<int, 3> fans;
  };

  void RecordTicks(std::function<void(int tick)> during = nullptr) {
    form->trmMovePai.OnTimer = [this, during] {
      trmMovePai_Timer();
      Tick t{form->imgCardMove.Left(), form->imgCardMove.Top(), 0, {}};
      for (int k = 0; k <= 26; ++k) t.ownShown += form->cardImage0[k].Visible() ? 1 : 0;
      for (int k = 0; k <= 2; ++k) t.fans[k] = form->shanImage[k].PictureResource();
      ticks.push_back(t);
      if (during) during(static_cast<int>(ticks.size()));
    };
  }

  // Ticks per flight: a flight starts where the card is back near the deck.
  std::vector<int> TicksPerFlight() const {
    std::vector<int> out;
    const double startLeft = 472 * g_fScaleX, startTop = 285 * g_fScaleY;
    for (size_t i = 0; i < ticks.size(); ++i) {
      const Tick& t = ticks[i];
      const bool firstOfFlight = std::abs(t.left - startLeft) + std::abs(t.top - startTop) == 75;
      if (firstOfFlight) out.push_back(0);
      if (!out.empty()) ++out.back();
    }
    return out;
  }

  std::vector<Tick> ticks;
};

}  // namespace

TEST_F(DealTest, FiveStagesOfFourFlightsAtBothScales) {
  struct Case {
    float scale;
    std::vector<int> flight;  // ticks of the four flights of a stage
    std::array<int, 3> stage0Fans, middleFans, lastFans;
  };
  const Case cases[] = {
      {1.0f, {3, 5, 2, 5}, {366, 637, 365}, {363, 639, 362}, {360, 630, 359}},
      {0.78125f, {2, 4, 2, 4}, {386, 647, 385}, {383, 649, 382}, {380, 610, 379}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    Prepare(c.scale);
    ticks.clear();
    RecordTicks();
    ShowDealtHand(DealFrame(ThirteenCards()));

    std::vector<int> want;
    for (int stage = 0; stage < 5; ++stage) want.insert(want.end(), c.flight.begin(), c.flight.end());
    EXPECT_EQ(TicksPerFlight(), want);
    // Each stage flies with the own cards of the stages before it on show,
    // and the fans of the stage before it (none before the first).
    const int perStage = c.flight[0] + c.flight[1] + c.flight[2] + c.flight[3];
    const int shownBefore[5] = {0, 3, 6, 9, 12};
    for (int stage = 0; stage < 5; ++stage) {
      const Tick& first = ticks[stage * perStage];
      EXPECT_EQ(first.ownShown, shownBefore[stage]) << "stage " << stage;
      if (stage == 1) {
        EXPECT_EQ(first.fans, c.stage0Fans);
      }
      if (stage >= 2) {
        EXPECT_EQ(first.fans, c.middleFans);
      }
    }
    for (int k = 0; k <= 2; ++k) {
      EXPECT_EQ(form->shanImage[k].PictureResource(), c.lastFans[k]) << k;
      EXPECT_TRUE(form->shanImage[k].Visible()) << k;
    }
    EXPECT_FALSE(form->imgFaPai.Visible());
    EXPECT_FALSE(form->imgCardMove.Visible());
    EXPECT_FALSE(form->trmMovePai.Enabled());
    EXPECT_FALSE(g_bCardMoveDown || g_bCardMoveUp || g_bCardMoveLeft || g_bCardMoveRight);
  }
}

TEST_F(DealTest, TheOwnHandEndsSortedOnItsBaseLineAndTheOthersGetPlaceholders) {
  Prepare(1.0f);
  ShowDealtHand(DealFrame(ThirteenCards()));
  const SeatHand& own = g_atSeatHand[0];
  ASSERT_EQ(own.cardCount, 13);
  QStringList have;
  for (int k = 0; k < 13; ++k) {
    EXPECT_EQ(own.cards[k].imageIndex, k);
    const platform::Image& p = form->cardImage0[k];
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Top(), 565);
    // The row of 13 starts 163.8 pixels left of the anchor, 0.22 widths apart.
    EXPECT_FLOAT_EQ(static_cast<float>(p.Left()), static_cast<float>(500 - 163.8 + k * 19.8)) << k;
    EXPECT_EQ(p.PictureResource(), CardPictureIndex(own.cards[k].code)) << k;
    have << QString::number(CardRank(own.cards[k].code));
  }
  EXPECT_EQ(have.join(' '), "15 14 14 13 12 11 10 9 7 6 5 4 3");
  EXPECT_EQ(own.cards[1].code, MakeCardCode(14, kSpades, false, 0, 200));  // the id byte kept whole
  EXPECT_EQ(g_nHandCentreLeft, 495);                                       // 494.6
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_EQ(g_atSeatHand[seat].cardCount, 13);
    for (int k = 0; k <= 26; ++k) EXPECT_EQ(g_atSeatHand[seat].cards[k].imageIndex, k);
  }
  EXPECT_EQ(lobby.Posts().size(), 1u);
  EXPECT_EQ(lobby.Posts()[0].message, 0x467u);
}

TEST_F(DealTest, TheDealSoundStartsSixTimesOnlyWithSoundEffectsOn) {
  Prepare(1.0f);
  ShowDealtHand(DealFrame(ThirteenCards()));
  EXPECT_EQ(Sounds(), QStringList(6, QStringLiteral("sys010.wav@main")));

  Prepare(1.0f);
  g_bSystemSoundOn = false;
  ShowDealtHand(DealFrame(ThirteenCards()));
  EXPECT_TRUE(Sounds().isEmpty());
}

TEST_F(DealTest, WithoutALobbyWindowTheNoticeIsSimplyNotPosted) {
  Prepare(1.0f);
  lobby.windows.clear();
  ShowDealtHand(DealFrame(ThirteenCards()));
  EXPECT_TRUE(lobby.Posts().empty());
  EXPECT_FALSE(host.ended);
  EXPECT_EQ(g_atSeatHand[0].cardCount, 13);
}

TEST_F(DealTest, LeavingBeforeTheDealRunsOnlyTheFirstStage) {
  Prepare(1.0f);
  RecordTicks();
  g_bLeaving = true;
  ShowDealtHand(DealFrame(ThirteenCards()));
  EXPECT_EQ(TicksPerFlight(), (std::vector<int>{3, 5, 2, 5}));
  EXPECT_EQ(g_atSeatHand[0].cardCount, 0);
  for (int k = 0; k <= 2; ++k) EXPECT_FALSE(form->shanImage[k].Visible());
  EXPECT_TRUE(form->imgFaPai.Visible());  // nothing reset the table after it showed
  for (int k = 0; k <= 26; ++k) EXPECT_FALSE(form->cardImage0[k].Visible());
}

TEST_F(DealTest, LeavingDuringTheThirdStageStopsAfterIt) {
  Prepare(1.0f);
  // Ticks 31..45 are the third stage.
  RecordTicks([](int tick) {
    if (tick == 35) g_bLeaving = true;
  });
  g_nHandCentreLeft = 77;
  ShowDealtHand(DealFrame(ThirteenCards()));
  EXPECT_EQ(ticks.size(), 45u);
  for (int k = 0; k <= 26; ++k) EXPECT_EQ(form->cardImage0[k].Visible(), k < 6) << k;
  for (int k = 0; k <= 2; ++k) EXPECT_FALSE(form->shanImage[k].Visible());
  EXPECT_EQ(g_atSeatHand[0].cards[0].code, MakeCardCode(3, kSpades));  // not sorted
  EXPECT_EQ(g_nHandCentreLeft, 77);
}

TEST_F(DealTest, ATearDownDuringAFlightEndsItAndTheDeal) {
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  const Case cases[] = {
      // The lobby's order to leave tears the table down without touching the flags.
      {"lobby order", [] { ++g_nTableGeneration; }},
      // The exit dialog tears down and resets the table (flags and timer
      // off) inside the wait, then marks the leave.
      {"exit dialog",
       [] {
         ++g_nTableGeneration;
         ResetSeatHands();
         ResetTableForNewHand();
         g_bLeaving = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(1.0f);
    g_bLeaving = false;
    ticks.clear();
    RecordTicks([&](int tick) {
      if (tick == 20) c.leave();
    });
    ShowDealtHand(DealFrame(ThirteenCards()));
    // The second stage's flight to the right ends at its second tick; the
    // stage's other flights still run, then the deal stops.
    EXPECT_EQ(TicksPerFlight(), (std::vector<int>{3, 5, 2, 5, 3, 2, 2, 5}));
    for (int k = 0; k <= 2; ++k) EXPECT_FALSE(form->shanImage[k].Visible());
    for (int k = 3; k <= 26; ++k) EXPECT_FALSE(form->cardImage0[k].Visible()) << k;
  }
}

TEST_F(DealTest, AShortDealDrawsOnlyTheDealtSlots) {
  Prepare(1.0f);
  g_atSeatHand[0].cards[7].code = MakeCardCode(8, kHearts);  // a stale code of an earlier hand
  g_nHandCentreLeft = 77;
  const std::vector<CardCode> all = ThirteenCards();
  const std::vector<CardCode> five(all.begin(), all.begin() + 5);
  ShowDealtHand(DealFrame(five));
  EXPECT_EQ(g_atSeatHand[0].cardCount, 5);
  for (int k = 0; k <= 26; ++k) EXPECT_EQ(form->cardImage0[k].Visible(), k < 5) << k;
  EXPECT_EQ(g_nHandCentreLeft, 77);  // the hand has no slot 8
  EXPECT_EQ(form->WindowState(), table_window::vbNormal);
}

TEST_F(DealTest, MoreCardsThanASeatHoldsRaiseBeforeAnyIsStored) {
  Prepare(1.0f);
  g_atSeatHand[0].cardCount = 20;
  try {
    ShowDealtHand(DealFrame(ThirteenCards()));
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), ErrorNumber::SubscriptOutOfRange);
  }
  EXPECT_EQ(g_atSeatHand[0].cardCount, 20);
  EXPECT_EQ(g_atSeatHand[0].cards[20].code, 0u);
}
