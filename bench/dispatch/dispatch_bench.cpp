// The dispatch of one frame from the game server, through DispatchMessage,
// for the heaviest messages of a hand: the deal of a full hand, a long play
// and a bomb relayed with the own turn opening after them, the landlord with
// the bottom cards, a result frame and the last one that runs the display,
// and the user information that fills the table. One frame must take well
// under one 50 ms pump tick.
//
// The table window is laid out at full scale as the dispatcher's tests lay
// it out, shown offscreen, with the pictures compiled in, a recording sound
// device and web pane doubles. The waits of the animations run on the test
// host's clock, so they take no wall time; the timer ticks that fall due in
// them (the deal's flying card, the countdown picture) still run. Painting
// happens between iterations, outside the timing, as the event loop paints
// between pump ticks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "assets/assets.h"
#include "dispatch/dispatch_message.h"
#include "platform/guard.h"
#include "services/exit_dialog.h"
#include "services/net_rings.h"
#include "services/notice_dialog.h"
#include "settlement/hand_record.h"
#include "settlement/record_windows.h"
#include "settlement/show_settlement.h"
#include "shared/gbk.h"
#include "shared/server_messages.h"
#include "shared/table_state.h"
#include "support/doubles.h"
#include "support/fake_lobby_link.h"
#include "support/fake_winsock.h"
#include "support/test_host.h"
#include "table_view/table_reset.h"
#include "table_view/table_timers.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/sound_playback.h"
#include "table_window/table_layout.h"

namespace {

using namespace shared;

// Each DoEvents of a wait moves the test clock this far: the long pauses of
// the settlement take few loops, and the 20 ms flying-card timer still
// ticks once an interval.
constexpr int kDoEventsStepMs = 10;

constexpr uint8_t kSeatBit[4] = {1, 2, 4, 8};  // relative seats while the own seat bit is 1

struct Table {
  testsupport::TestHost host;
  testsupport::FakeLobbyLink lobby;
  // The hand record "info.vk" goes there: beside the benchmark, on a disk as
  // the client's own folder is (a temporary folder may be in memory).
  QTemporaryDir programFolder{QCoreApplication::applicationDirPath() +
                              QStringLiteral("/dispatch_bench-XXXXXX")};
  std::unique_ptr<table_window::MainFormWindow> form;
  testsupport::RecordingSoundDevice* sound = nullptr;
};
Table* table = nullptr;

// A seated user with texts in every text field.
UserInfoFields User(int r) {
  static const char* const kNames[4] = {"东家", "南风", "西门", "北斗"};
  static const char* const kAccounts[4] = {"own", "left", "top", "right"};
  return {.receiverSeatBit = kSeatBit[0],
          .nickname = Utf8ToGbk(kNames[r]),
          .avatarCode = r % 2 ? "w3" : "m7",
          .sex = static_cast<uint8_t>(r % 2),
          .location = Utf8ToGbk("上海"),
          .points = 1200,
          .credit = 80,
          .gold = 70000,
          .levelTitle = Utf8ToGbk("大富翁"),
          .logins = 321,
          .wins = 120,
          .losses = 99,
          .account = kAccounts[r],
          .tag = Utf8ToGbk("老牌玩家"),
          .ready = 1,
          .dialectText = "1234",
          .dialectCode = 1234,
          .seatBit = kSeatBit[r],
          .wealthMultiplier = 2};
}

// Cards in rising order, each rank twice as two packs deal them, one of them
// wild, with ids from firstId: a sort moves and redraws every one.
std::vector<CardCode> RisingCards(int count, int firstId) {
  std::vector<CardCode> cards;
  for (int i = 0; i < count; ++i)
    cards.push_back(MakeCardCode(3 + i / 2 % 13, 1 << (i % 4), i == count / 2, 0, firstId + i));
  return cards;
}

void SetUpTable(Table& t) {
  ResetTableState();
  platform::SetLobbyLink(&t.lobby);
  t.host.programFolder = t.programFolder.path();
  t.host.doEventsStepMs = kDoEventsStepMs;
  t.form = std::make_unique<table_window::MainFormWindow>();
  auto device = std::make_unique<testsupport::RecordingSoundDevice>();
  t.sound = device.get();
  t.form->sound.device = std::move(device);
  t.form->WebBrowser1.SetPane(std::make_unique<testsupport::FakeWebPane>());
  t.form->WebBrowser2.SetPane(std::make_unique<testsupport::FakeWebPane>());
  InitAssets();
  auto socket = std::make_unique<testsupport::FakeWinsock>();
  socket->state = platform::Winsock::sckConnected;
  t.form->Winsock1 = std::move(socket);
  services::frmExit = new services::ExitDialog;
  services::frmOtherExit = new services::NoticeDialog;
  settlement::CreateRecordWindows();
  g_fScaleX = g_fScaleY = 1.0f;
  g_nColorDepth = 32;
  table_window::BuildImageTables();
  table_window::LayoutTableControls();
  table_window::LayoutCardAndInfoControls();
  table_view::InstallTableViewHandlers();
  table_window::InitSoundPaths();
  table_window::InitDirectSound(*t.form);
  g_bSystemSoundOn = g_bVoiceOn = true;
  t.form->SetWindowState(table_window::vbNormal);
  t.form->show();
  g_bLoggedIn = true;
  g_atSeatHand[0].seatBit = kSeatBit[0];
  for (int r = 0; r < 4; ++r) dispatch::DispatchMessage(BuildUserInfo(User(r)));
  services::ResetNetRings();
}

void TearDownTable(Table& t) {
  delete services::frmExit;
  delete services::frmOtherExit;
  delete settlement::Score;
  delete settlement::Hero;
  delete settlement::Information;
  t.form.reset();
  platform::SetLobbyLink(nullptr);
}

// Untimed, before each frame: the window paints what the last frame changed,
// and the records of the doubles and the send ring start empty.
void BetweenFrames() {
  QApplication::processEvents();
  table->sound->events.clear();
  table->lobby.events.clear();
  table->host.doEventsCount = 0;
  services::ResetNetRings();
}

// Dispatches one frame; false (and the benchmark marked failed) when it took
// the dispatcher's error path.
bool Dispatch(benchmark::State& state, const MessageFrame& frame) {
  try {
    dispatch::DispatchMessage(frame);
    return true;
  } catch (const platform::ProgramEnded&) {
    state.SkipWithError("the frame took the dispatcher's error path");
    return false;
  }
}

void Expect(benchmark::State& state, bool holds, const char* what) {
  if (!holds) state.SkipWithError(what);
}

// A fresh hand: the table reset and the seats' slots given their pictures,
// as the deal leaves them.
void FreshHand() {
  table_view::ResetTableForNewHand();
  table_view::ResetSeatHands();
  for (SeatHand& hand : g_atSeatHand)
    for (int k = 0; k < kHandSlots; ++k) hand.cards[k].imageIndex = static_cast<int16_t>(k);
  g_bDealHandled = true;
  g_bHandDealt = true;
}

// The deal of a full hand: the card flights (their ticks on the test clock),
// the cards shown batch by batch, then the whole hand sorted and redrawn.
void BM_DealOfAFullHand(benchmark::State& state) {
  const MessageFrame frame =
      BuildDeal({.seatBit = kSeatBit[0], .cards = RisingCards(kHandSlots, 0), .sessionId = 7});
  for (auto _ : state) {
    state.PauseTiming();
    table_view::ResetTableForNewHand();
    table_view::ResetSeatHands();
    g_bDealHandled = false;
    BetweenFrames();
    state.ResumeTiming();
    if (!Dispatch(state, frame)) break;
  }
  Expect(state, g_atSeatHand[0].cardCount == kHandSlots && g_bHandInProgress, "the hand was not dealt");
}

// The left seat plays a plane of five triples with five singles (20 cards,
// the longest play) and leads the own turn in.
void BM_PlayOfTwentyCards(benchmark::State& state) {
  std::vector<CardCode> plane;
  for (int rank = 5; rank <= 9; ++rank)
    for (int suit : {kSpades, kHearts, kClubs})
      plane.push_back(MakeCardCode(rank, suit, false, 0, static_cast<int>(40 + plane.size())));
  for (int rank = 11; rank <= 15; ++rank)
    plane.push_back(MakeCardCode(rank, kDiamonds, false, 0, static_cast<int>(40 + plane.size())));
  const MessageFrame frame = BuildPlayed({.seatBit = kSeatBit[1],
                                          .nextSeat = kSeatBit[0],
                                          .roundState = wire::played::kTrickOver,
                                          .comboType = ComboTripleSingle,
                                          .cards = plane,
                                          .turnSeconds = 20});
  FreshHand();
  for (auto _ : state) {
    state.PauseTiming();
    g_anPlayedSoFar[1] = 0;
    g_atSeatHand[1].cardCount = kHandSlots;
    g_nOutSeat = -1;
    BetweenFrames();
    state.ResumeTiming();
    if (!Dispatch(state, frame)) break;
  }
  Expect(state, g_anTableCards.Count(1) == PlayedCardTable::kMaxEntries && g_bTurnOpen,
         "the play was not shown");
}

// The right seat plays a bomb of eight nines: the bomb's animation, sound and
// wait, then the own turn to follow.
void BM_PlayOfABomb(benchmark::State& state) {
  std::vector<CardCode> nines;
  for (int i = 0; i < 8; ++i) nines.push_back(MakeCardCode(9, 1 << (i % 4), false, 0, 60 + i));
  const MessageFrame frame = BuildPlayed(
      {.seatBit = kSeatBit[3], .nextSeat = kSeatBit[0], .comboType = ComboHardBomb, .cards = nines});
  FreshHand();
  for (auto _ : state) {
    state.PauseTiming();
    g_anPlayedSoFar[3] = 0;
    g_atSeatHand[3].cardCount = kHandSlots;
    g_nOutSeat = -1;
    g_nBombMultiplier = 1;
    BetweenFrames();
    state.ResumeTiming();
    if (!Dispatch(state, frame)) break;
  }
  Expect(state, g_nBombMultiplier == 2 && table_window::MainForm->bombPlayer.Visible() && g_bTurnOpen,
         "the bomb was not shown");
}

// The own seat becomes landlord of a full hand less two: the two bottom cards
// join, the whole hand sorts and redraws, the landlord mark animates.
void BM_LandlordTakesTheBottom(benchmark::State& state) {
  const std::vector<CardCode> bottom = RisingCards(2, 100);
  const MessageFrame frame = BuildLandlord(kSeatBit[0], {bottom[0], bottom[1]});
  const std::vector<CardCode> hand = RisingCards(kHandSlots - 2, 0);
  FreshHand();
  for (auto _ : state) {
    state.PauseTiming();
    SeatHand& own = g_atSeatHand[0];
    own.cardCount = static_cast<int16_t>(hand.size());
    for (size_t k = 0; k < hand.size(); ++k) own.cards[k] = {hand[k], static_cast<int16_t>(k)};
    own.landlord = false;
    g_bLandlordTaken = false;
    BetweenFrames();
    state.ResumeTiming();
    if (!Dispatch(state, frame)) break;
  }
  Expect(state, g_atSeatHand[0].cardCount == kHandSlots && g_atSeatHand[0].landlord,
         "the bottom was not taken");
}

// The four result frames of a hand: the own seat went out; the left seat
// holds 天的 and 一枝花 with 5 cards; the top seat 六对半 with 7; the right
// seat all 13 (的士). Two bonus bubbles and two animations, each with its pause.
std::array<MessageFrame, 4> ResultFrames() {
  const uint8_t cardsLeft[4] = {0, 5, 7, 13};
  std::array<MessageFrame, 4> frames;
  for (int r = 0; r < 4; ++r) {
    SettlementFields f{
        .seatBit = kSeatBit[r], .roomStake = 100, .currencyUnit = 1, .cardsLeft = cardsLeft[r]};
    for (size_t k = 0; k < wire::settlement::kCardCount; ++k)
      f.cards[k] = MakeCardCode(3 + static_cast<int>(k), kSpades);
    f.subtotal = f.total = f.finalResult = r == 0 ? 60 : 20;
    f.level = static_cast<uint8_t>(f.total);
    f.sign = r == 0 ? 0 : 2;
    f.tianDe = f.yiZhiHua = r == 1;
    f.specialHand = r == 2;
    f.note = Utf8ToGbk("封顶");
    f.capped = r == 3;
    frames[r] = BuildSettlement(f);
  }
  return frames;
}

// Untimed: a table as a hand leaves it before its results; the hand record
// holds earlierHands sections, or cannot be written when that is below 0.
void BeforeResults(int earlierHands) {
  settlement::ForgetSettlementFrames();
  g_bResultPending = false;
  g_nHandCount = static_cast<int16_t>(std::max(earlierHands, 0));
  settlement::Hero->Num.Clear();
  for (int k = 0; k < 4; ++k) settlement::Hero->Grade[k].Clear();
  for (int k = 0; k < 8; ++k) settlement::Score->State[k].Clear();
  settlement::Score->hide();
  g_vWaitClockOn = false;
  table->host.programFolder = earlierHands < 0 ? QStringLiteral("/nonexistent") : table->programFolder.path();
  if (earlierHands < 0) return;
  const QString path = settlement::HandRecordPath();
  QFile::remove(path);
  if (earlierHands <= 0) return;
  QFile::copy(path + QStringLiteral(".earlier"), path);
  // On the disk, as the hands saved before left it: the timed save flushes
  // only its own bytes.
  QFile record(path);
  if (record.open(QIODevice::ReadOnly)) ::fsync(record.handle());
}

// A hand record with the sections of hands 1..count, as a long stay at one
// table leaves it (the file outlives the program; leaving a table only
// restarts the numbers), kept beside the record for BeforeResults.
void WriteEarlierHands(int count) {
  const QString path = settlement::HandRecordPath();
  QFile::remove(path);
  for (int h = 1; h <= count; ++h) settlement::SaveHandRecord(static_cast<int16_t>(h));
  QFile::remove(path + QStringLiteral(".earlier"));
  QFile::rename(path, path + QStringLiteral(".earlier"));
}

// One of the first three result frames: kept for the set.
void BM_ResultFrame(benchmark::State& state) {
  const MessageFrame frame = ResultFrames()[1];
  FreshHand();
  for (auto _ : state) {
    state.PauseTiming();
    BeforeResults(0);
    BetweenFrames();
    state.ResumeTiming();
    if (!Dispatch(state, frame)) break;
  }
  Expect(state, g_nSettleFrameCount == 1 && g_bResultPending, "the result frame was not kept");
}

// The fourth result frame: the display of the hand, with its pauses on the
// test clock, the score board, the history and the hand record. The record
// reaches the file in one write made durable, so its cost follows the
// disk's flush time: the program folder lies on the disk of the build, never
// on a memory file system. With earlier hands in the record, it must not grow
// with their number. earlierHands as for BeforeResults.
void BM_LastResultFrame(benchmark::State& state, int earlierHands) {
  const std::array<MessageFrame, 4> frames = ResultFrames();
  if (earlierHands > 0) {
    // A first display fills the score board that the earlier sections copy.
    FreshHand();
    BeforeResults(0);
    for (const MessageFrame& frame : frames)
      if (!Dispatch(state, frame)) return;
    WriteEarlierHands(earlierHands);
  }
  for (auto _ : state) {
    state.PauseTiming();
    FreshHand();
    BeforeResults(earlierHands);
    bool kept = true;
    for (int r = 0; r < 3 && kept; ++r) kept = Dispatch(state, frames[r]);
    BetweenFrames();
    state.ResumeTiming();
    if (!kept || !Dispatch(state, frames[3])) break;
  }
  Expect(state,
         g_nHandCount == std::max(earlierHands, 0) + 1 && g_vWaitClockOn && settlement::Score->isVisible(),
         "the hand was not settled");
  table->host.programFolder = table->programFolder.path();
}

// The fourth user takes the last seat: the seat shows, the table window comes
// forward and the table is reset for the coming hand.
void BM_UserInfoFillsTheTable(benchmark::State& state) {
  const MessageFrame frame = BuildUserInfo(User(3));
  for (auto _ : state) {
    state.PauseTiming();
    g_nSeatedCount = 3;
    g_bTableReset = false;
    g_bHandDealt = false;
    BetweenFrames();
    state.ResumeTiming();
    if (!Dispatch(state, frame)) break;
  }
  Expect(state, g_nSeatedCount == 4 && g_bTableReset && g_atSeatHand[3].account == "right",
         "the seat was not filled");
}

// The offscreen platform warns at every raise of a shown window; that would
// bury the figures.
QtMessageHandler qtMessageHandler = nullptr;
void DropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QStringLiteral("does not support raise()"))) return;
  qtMessageHandler(type, context, text);
}

// Fixed iteration counts, because every iteration also paints the window
// (untimed); the hand record's flushes to the disk make its frames slow.
void Frames(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->Iterations(100)->Repetitions(5);
}
void FramesWritingTheRecord(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->Iterations(20)->Repetitions(5);
}

BENCHMARK(BM_DealOfAFullHand)->Apply(Frames);
BENCHMARK(BM_PlayOfTwentyCards)->Apply(Frames);
BENCHMARK(BM_PlayOfABomb)->Apply(Frames);
BENCHMARK(BM_LandlordTakesTheBottom)->Apply(Frames);
BENCHMARK(BM_ResultFrame)->Apply(Frames);
BENCHMARK_CAPTURE(BM_LastResultFrame, no_hand_record, -1)->Apply(Frames);
BENCHMARK_CAPTURE(BM_LastResultFrame, first_hand_in_the_record, 0)->Apply(FramesWritingTheRecord);
BENCHMARK_CAPTURE(BM_LastResultFrame, twenty_hands_in_the_record, 20)->Apply(FramesWritingTheRecord);
BENCHMARK_CAPTURE(BM_LastResultFrame, seventy_hands_in_the_record, 70)->Apply(FramesWritingTheRecord);
BENCHMARK_CAPTURE(BM_LastResultFrame, two_hundred_hands_in_the_record, 200)->Apply(FramesWritingTheRecord);
BENCHMARK(BM_UserInfoFillsTheTable)->Apply(Frames);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qtMessageHandler = qInstallMessageHandler(DropRaiseWarnings);
  QApplication app(argc, argv);
  Table t;
  table = &t;
  SetUpTable(t);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TearDownTable(t);
  table = nullptr;
  return 0;
}
