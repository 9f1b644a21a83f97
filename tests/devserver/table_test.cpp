// The development table against the rules: whole hands between computer
// seats, and the client's seat driven by the frames a client sends.
#include <gtest/gtest.h>

#include <deque>

#include "dev_item_wire.h"
#include "plays.h"
#include "shared/messages.h"
#include "table.h"
#include "table_referee.h"

using namespace devserver;
using namespace shared;
using devserver_test::TableReferee;

namespace {

// Runs the table's pauses as a queue: every task in the order it was given.
struct TableRun {
  // The table gets four callbacks. The scheduler queues each task and ignores its delay. The
  // sender shows every frame to the referee, and keeps frames for every seat or the client seat in
  // toClient. The logger keeps each line. table is declared last, so the other members are
  // constructed before its constructor could call these callbacks.
  explicit TableRun(TableOptions options)
      : table(
            std::move(options), [this](int, std::function<void()> task) { tasks.push_back(std::move(task)); },
            [this](int seat, const MessageFrame& f) {
              referee.See(seat, f);
              if (seat == kEverySeat || seat == kClientSeat) toClient.push_back(f);
            },
            [this](const std::string& line) { log.push_back(line); }) {}

  // Runs tasks until none is left or `until` holds; false past the limit.
  bool Run(const std::function<bool()>& until = [] { return false; }) {
    // The step limit stops a table that never runs out of tasks, making ASSERT fail instead of the
    // test hanging. until is checked before each task, so the queue stops right when it turns
    // true.
    for (int steps = 0; steps < 100000; ++steps) {
      if (until() || tasks.empty()) return true;
      auto task = std::move(tasks.front());
      tasks.pop_front();
      task();
    }
    return false;
  }
  std::vector<std::string> Faults() const {
    // Faults come from two places: the referee's own checks and the table's log lines that begin
    // with "fault".
    std::vector<std::string> faults = referee.Faults();
    for (const std::string& line : log)
      if (line.starts_with("fault")) faults.push_back(line);
    return faults;
  }
  const MessageFrame* LastToClient(uint8_t msgNo) const {
    // Searches from the newest frame, so it returns the most recent frame of that kind, or nullptr
    // if there is none.
    for (auto it = toClient.rbegin(); it != toClient.rend(); ++it)
      if (it->MsgNo() == msgNo) return &*it;
    return nullptr;
  }

  std::deque<std::function<void()>> tasks;
  TableReferee referee;
  std::vector<MessageFrame> toClient;
  std::vector<std::string> log;
  Table table;
};

// Plays the client's seat as a client would: the hint's play by a chosen
// reading's frame (a record per wild card), else a pass; accepts every bid.
MessageFrame ClientMove(const Table& table, const Trick& trick) {
  // The client plays what the computer would choose. Wild cards are sent as records with their
  // stood-for rank (road B), and wildCount is the number of records.
  const std::optional<Play> play = ChooseComputerPlay(table.SeatAt(kClientSeat).hand, trick);
  if (!play) return BuildPass(Table::SeatBit(kClientSeat));
  PlayFields fields{.seatBit = Table::SeatBit(kClientSeat), .comboType = static_cast<uint8_t>(play->type)};
  for (const CardCode c : play->relayed) {
    fields.cardIds.push_back(static_cast<uint8_t>(CardId(c)));
    if (CardIsWild(c)) fields.wildCards.push_back(c);
  }
  fields.wildCount = static_cast<uint8_t>(fields.wildCards.size());
  return BuildPlay(fields);
}

// The play to beat as a client sees it from the last relay.
Trick TrickFrom(const std::vector<MessageFrame>& frames) {
  // Replays every relay in order. A trick-over state clears the trick, a pass leaves the play to
  // beat as it was, and a play replaces it with its type and codes.
  Trick trick;
  for (const MessageFrame& f : frames) {
    if (f.MsgNo() != MsgPlayed) continue;
    trick.roundState = f[wire::played::kRoundState];
    if (trick.roundState == wire::played::kTrickOver) trick = Trick{};
    if (f[wire::played::kCardCount] == 0) continue;
    trick.type = f[wire::played::kComboType];
    trick.cards.clear();
    for (size_t k = 0; k < f[wire::played::kCardCount]; ++k)
      trick.cards.push_back(f.U32LE(wire::played::CardOffset(k)));
  }
  return trick;
}

// The last frame of the game's flow: a chat line may follow it.
const MessageFrame* LastFlowFrame(const TableRun& run) {
  // Chat lines are skipped, so a chat after a bid turn or a relay does not hide whose turn it is.
  for (auto it = run.toClient.rbegin(); it != run.toClient.rend(); ++it)
    if (it->MsgNo() != MsgChat) return &*it;
  return nullptr;
}

// The client acts on a bid turn naming its seat bit, or on a relay that names it next and does not
// end the hand.
bool ClientToAct(const TableRun& run) {
  const MessageFrame* last = LastFlowFrame(run);
  if (!last) return false;
  if (last->MsgNo() == MsgBidTurn)
    return last->At(wire::bid_turn::kNextBidder) == Table::SeatBit(kClientSeat);
  if (last->MsgNo() == MsgPlayed)
    return last->At(wire::played::kRoundState) != wire::played::kHandOver &&
           last->At(wire::played::kNextSeat) == Table::SeatBit(kClientSeat);
  return false;
}

}  // namespace

TEST(DevTable, FourComputerSeatsPlayWholeHandsByTheRules) {
  int plays = 0, passes = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // With pauseMs 0 and no client, Run with no condition plays until the queue empties, which
    // must be after exactly three settled hands.
    TableRun run({.pauseMs = 0, .hands = 3, .seed = seed});
    run.table.StartWithoutClient();
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.table.Finished());
    EXPECT_EQ(run.referee.HandsSettled(), 3);
    EXPECT_EQ(run.Faults(), std::vector<std::string>{});
    plays += run.referee.Plays();
    passes += run.referee.Passes();
  }
  // The hands were played, not passed through.
  EXPECT_GT(plays, 40 * 3 * 5);
  // More than 40 × 3 × 5 = 600 plays means over five plays per hand on average across the 40
  // seeds. At least one pass must occur somewhere.
  EXPECT_GT(passes, 0);
}

TEST(DevTable, TheSameSeedDealsTheSameHands) {
  TableRun a({.pauseMs = 0, .hands = 2, .seed = 7}), b({.pauseMs = 0, .hands = 2, .seed = 7});
  a.table.StartWithoutClient();
  b.table.StartWithoutClient();
  ASSERT_TRUE(a.Run());
  ASSERT_TRUE(b.Run());
  // Frames compare as whole values, so the same seed must give byte-for-byte equal output, deals
  // included.
  EXPECT_EQ(a.toClient, b.toClient);
}

TEST(DevTable, TheTableFillsAroundTheClientAndDealsWithoutItsReady) {
  TableRun run({.pauseMs = 0, .seed = 3});
  run.table.SeatClient("zhang");
  ASSERT_TRUE(run.Run([&] { return run.LastToClient(MsgBidTurn) != nullptr; }));
  std::vector<int> have;
  for (const MessageFrame& f : run.toClient) have.push_back(f.MsgNo());
  // The order is the client's own info first, then for each of three computer seats its info and
  // its ready, then the round start, deal and bid turn. The client's ready is never needed. Index
  // 3 is therefore the second computer seat's info, for seat 2, and index 8 is the deal.
  const std::vector<int> want = {MsgUserInfo, MsgUserInfo,  MsgUserReady,  MsgUserInfo, MsgUserReady,
                                 MsgUserInfo, MsgUserReady, MsgRoundStart, MsgDeal,     MsgBidTurn};
  EXPECT_EQ(have, want);
  const MessageFrame& own = run.toClient.front();
  EXPECT_EQ(own.SeatBit(), Table::SeatBit(kClientSeat));
  EXPECT_EQ(own[wire::user_info::kUserSeatBit], Table::SeatBit(kClientSeat));
  EXPECT_EQ(own.Text(wire::user_info::kAccount, wire::user_info::kAccountWidth), "zhang");
  EXPECT_EQ(run.toClient[3][wire::user_info::kUserSeatBit], Table::SeatBit(2));
  const MessageFrame& deal = run.toClient[8];
  EXPECT_EQ(deal.SeatBit(), Table::SeatBit(kClientSeat));
  EXPECT_EQ(deal[wire::deal::kCardCount], kHandCards);
  EXPECT_EQ(deal.SessionId(), run.table.SessionId());
}

TEST(DevTable, TheClientsFramesPlayWholeHandsAndItsReadyStartsTheNext) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TableRun run({.pauseMs = 0, .hands = 3, .seed = seed});
    run.table.SeatClient("zhang");
    // Each pass of the loop runs the table until the client must act or the queue is empty. The
    // client then accepts every bid or plays its hint.
    while (!run.table.Finished()) {
      ASSERT_TRUE(run.Run([&] { return ClientToAct(run); }));
      if (run.table.Finished()) break;
      if (ClientToAct(run)) {
        if (LastFlowFrame(run)->MsgNo() == MsgBidTurn)
          run.table.ClientBid(BuildBid(Table::SeatBit(kClientSeat), true));
        else
          run.table.ClientPlay(ClientMove(run.table, TrickFrom(run.toClient)));
        continue;
      }
      // Nothing left to run: the computer seats are ready and wait for the client.
      const int settled = run.table.HandsSettled();
      ASSERT_GT(settled, 0);
      EXPECT_EQ(std::count_if(run.toClient.begin(), run.toClient.end(),
                              [](const MessageFrame& f) { return f.MsgNo() == MsgRoundStart; }),
                settled);
      run.table.ClientReady();
    }
    EXPECT_EQ(run.referee.HandsSettled(), 3);
    EXPECT_EQ(run.Faults(), std::vector<std::string>{});
    // The computer seats leave; the client is never sent its own quit.
    int quits = 0;
    for (const MessageFrame& f : run.toClient)
      if (f.MsgNo() == MsgUserQuit) {
        ++quits;
        EXPECT_NE(f.Text(wire::user_quit::kAccount, wire::user_quit::kAccountWidth), "zhang");
      }
    // kSeatCount - 1 = 3 quits, one for each computer seat and none naming the client.
    EXPECT_EQ(quits, kSeatCount - 1);
  }
}

TEST(DevTable, AnIllegalPlayOfTheClientIsAFaultAndGoesRoundAsAPass) {
  TableRun run({.pauseMs = 0, .seed = 5});
  run.table.SeatClient("zhang");
  // The client declines every bid until a turn to play comes.
  for (;;) {
    ASSERT_TRUE(run.Run([&] { return ClientToAct(run); }));
    ASSERT_TRUE(ClientToAct(run));
    // A play turn ends the loop; each bid turn before it is declined.
    if (LastFlowFrame(run)->MsgNo() != MsgBidTurn) break;
    run.table.ClientBid(BuildBid(Table::SeatBit(kClientSeat), false));
  }
  const Trick trick = TrickFrom(run.toClient);
  const std::vector<CardCode> hand = run.table.SeatAt(kClientSeat).hand;
  // The lowest card as a pair: no reading of that type.
  const MessageFrame bad = BuildPlay({.seatBit = Table::SeatBit(kClientSeat),
                                      .comboType = ComboPair,
                                      .cardIds = {static_cast<uint8_t>(CardId(hand.back()))}});
  // ClientPlay relays right away, without running a task, so the newest frame to the client is
  // already the resulting pass.
  run.table.ClientPlay(bad);
  const MessageFrame& relay = run.toClient.back();
  ASSERT_EQ(relay.MsgNo(), MsgPlayed);
  EXPECT_EQ(relay.SeatBit(), Table::SeatBit(kClientSeat));
  EXPECT_EQ(relay[wire::played::kCardCount], 0);
  EXPECT_EQ(relay[wire::played::kPassed], 1);
  // A leader that passes hands a free lead on; a follower's pass continues the trick.
  EXPECT_EQ(relay[wire::played::kRoundState], trick.type == 0 ? wire::played::kTrickOver : 0);
  // The refused cards stay in the hand, so the fault takes no card from it.
  EXPECT_EQ(run.table.SeatAt(kClientSeat).hand, hand);
  // The fault, then the pass it became.
  ASSERT_GE(run.log.size(), 2u);
  EXPECT_TRUE(run.log[run.log.size() - 2].starts_with("fault: no legal reading of type 2"))
      << run.log[run.log.size() - 2];
  EXPECT_EQ(run.log.back(), "seat 0 passes");
}

TEST(DevTable, AScriptedDealIsDealtAsWrittenWithItsDeclarations) {
  std::string text = "announce 2 tiande wuhuaguo\n";
  for (const CardCode c : MakeDeck()) text += CardName(c) + " ";
  std::string error;
  const std::optional<ScriptedDeal> deal = ParseScriptedDeal(text, error);
  ASSERT_TRUE(deal) << error;
  // A scripted deal replaces the shuffle for the one hand played, and seed 1 is not used for its
  // cards.
  TableRun run({.pauseMs = 0, .hands = 1, .seed = 1, .scriptedDeals = {*deal}});
  run.table.StartWithoutClient();
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.Faults(), std::vector<std::string>{});
  std::vector<CardCode> seat0;
  const MessageFrame* announce = nullptr;
  std::vector<const MessageFrame*> results;
  for (const MessageFrame& f : run.toClient) {
    if (f.MsgNo() == MsgDeal && f.SeatBit() == Table::SeatBit(0))
      for (size_t i = 0; i < kHandCards; ++i) seat0.push_back(f.U32LE(wire::deal::CardOffset(i)));
    if (f.MsgNo() == MsgAnnounce) announce = &f;
    if (f.MsgNo() == MsgSettlement) results.push_back(&f);
  }
  const Deck deck = MakeDeck();
  // Seat 0 receives the first kHandCards cards of the written deck, sorted as SortHand sorts a
  // hand.
  std::vector<CardCode> want(deck.begin(), deck.begin() + kHandCards);
  SortHand(want);
  EXPECT_EQ(seat0, want);
  ASSERT_NE(announce, nullptr);
  EXPECT_EQ(announce->SeatBit(), Table::SeatBit(2));
  EXPECT_EQ((*announce)[wire::announce::kFlagTianDe], 1);
  EXPECT_EQ((*announce)[wire::announce::kFlagWuHuaGuo], 1);
  EXPECT_EQ((*announce)[wire::announce::kFlagDiDe], 0);
  ASSERT_EQ(results.size(), 4u);
  // Only seat 2 declared, so only its result frame carries the tiande and wuhuaguo flags.
  for (const MessageFrame* r : results) {
    const bool declared = r->SeatBit() == Table::SeatBit(2);
    EXPECT_EQ((*r)[wire::settlement::kFlagTianDe], declared ? 1 : 0);
    EXPECT_EQ((*r)[wire::settlement::kFlagWuHuaGuo], declared ? 1 : 0);
  }
}

TEST(DevTable, WithItemsEachHandsResultsComeAfterTheItemMessagesThatCarryItsPrizes) {
  TableRun run({.pauseMs = 0, .hands = 2, .seed = 4, .items = true});
  run.table.StartWithoutClient();
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(run.Faults(), std::vector<std::string>{});
  std::vector<int> have;
  for (const MessageFrame& f : run.toClient)
    if (f.MsgNo() == MsgItemNotice || f.MsgNo() == MsgItemCommand || f.MsgNo() == MsgItemPrize ||
        f.MsgNo() == MsgSettlement)
      have.push_back(f.MsgNo());
  // For each hand the item notice, command and prize must come first, then the four results. Two
  // hands give this sequence twice.
  const std::vector<int> hand = {MsgItemNotice, MsgItemCommand, MsgItemPrize, MsgSettlement,
                                 MsgSettlement, MsgSettlement,  MsgSettlement};
  std::vector<int> want = hand;
  want.insert(want.end(), hand.begin(), hand.end());
  EXPECT_EQ(have, want);
  // Prizes go to the winners of the hand only.
  const MessageFrame* prize = run.LastToClient(MsgItemPrize);
  ASSERT_NE(prize, nullptr);
  int winners = 0;
  // Prize amounts are 32-bit values, one per seat, every 4 bytes from kPrizeAmounts. Between one
  // and three seats must receive a prize.
  for (int s = 0; s < kSeatCount; ++s) winners += prize->U32LE(itemplugin::wire::kPrizeAmounts + 4 * s) > 0;
  EXPECT_GE(winners, 1);
  EXPECT_LE(winners, 3);
}

TEST(DevTable, WithoutItemsNoItemMessageIsSent) {
  TableRun run({.pauseMs = 0, .hands = 1, .seed = 4});
  run.table.StartWithoutClient();
  ASSERT_TRUE(run.Run());
  // Without items, no prize frame goes out in a whole hand.
  for (const MessageFrame& f : run.toClient) EXPECT_NE(f.MsgNo(), MsgItemPrize);
}
