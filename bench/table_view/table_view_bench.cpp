// Sorting and laying out the own hand (both sorts, every picture redrawn)
// and showing one play of another seat, on the table window as the start-up
// lays it out, offscreen and without sound. The animations' waits are left
// out: a play of a straight has none.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "platform/qt_host.h"
#include "shared/server_messages.h"
#include "shared/table_state.h"
#include "table_view/hand_sort.h"
#include "table_view/show_play.h"
#include "table_view/table_reset.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/sound_playback.h"
#include "table_window/table_layout.h"

namespace {

using namespace shared;

constexpr int kLandlordHand = 15;

// A landlord's hand in rising order, so that a descending sort moves and
// redraws every card.
void DealRisingHand() {
  SeatHand& own = g_atSeatHand[0];
  own.cardCount = kLandlordHand;
  for (int k = 0; k < kLandlordHand; ++k)
    own.cards[k] = {MakeCardCode(3 + k % 13, 1 << (k % 4), k == 7), static_cast<int16_t>(k)};
}

void BM_SortHandAndRedraw(benchmark::State& state) {
  for (auto _ : state) {
    DealRisingHand();
    table_view::SortHandAndRedraw(0, kLandlordHand, 1);
  }
}
BENCHMARK(BM_SortHandAndRedraw)->Unit(benchmark::kMicrosecond);

void BM_SortHandByGroupSize(benchmark::State& state) {
  for (auto _ : state) {
    DealRisingHand();
    table_view::SortHandByGroupSize(kLandlordHand, 1);
  }
}
BENCHMARK(BM_SortHandByGroupSize)->Unit(benchmark::kMicrosecond);

void BM_ShowPlay(benchmark::State& state) {
  std::vector<CardCode> straight;
  for (int j = 0; j < 5; ++j) straight.push_back(MakeCardCode(7 + j, kHearts));
  // The left seat (bit 2) plays a straight.
  const MessageFrame frame = BuildPlayed({.seatBit = 2, .comboType = ComboStraight, .cards = straight});
  for (auto _ : state) {
    g_anPlayedSoFar[1] = 0;
    g_atSeatHand[1].cardCount = 13;
    table_view::ShowPlay(frame);
  }
}
BENCHMARK(BM_ShowPlay)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::QtHost host;
  platform::SetHost(&host);
  ResetTableState();
  auto* form = new table_window::MainFormWindow;
  g_fScaleX = g_fScaleY = 1.0f;
  g_nColorDepth = 32;
  table_window::BuildImageTables();
  table_window::LayoutTableControls();
  table_window::LayoutCardAndInfoControls();
  table_window::InitSoundPaths();
  g_bSystemSoundOn = g_bVoiceOn = true;
  g_atSeatHand[0].seatBit = 1;
  table_view::ResetTableForNewHand();
  table_view::ResetSeatHands();
  for (int seat = 1; seat <= 3; ++seat)
    for (int k = 0; k < kHandSlots; ++k) g_atSeatHand[seat].cards[k].imageIndex = static_cast<int16_t>(k);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete form;
  return 0;
}
