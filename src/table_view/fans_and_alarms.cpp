/*
 * Chooses and shows seat 1..3's fan picture in shanImage[seat - 1] from its card count, from fixed
 * picture numbers, or for 3 to 6 cards from the seat's table. At one or two cards it plays the
 * seat's warning voice line and shows an animated alarm lamp in Waring[seat - 1]. The alarm sound
 * from the voice folder plays at two cards or fewer when system sound is on.
 */
#include "table_view/fans_and_alarms.h"

#include "shared/table_state.h"
#include "table_view/play_sounds.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/sound_playback.h"

namespace table_view {

namespace {

using namespace shared;
using table_window::MainForm;
using table_window::ScaledGif;

// The fans that are no table entry, by seat: 12 or more, 8 to 11, 7, 2, 1.
struct SeatFans {
  ScaledGif full, eightToEleven, seven, two, one;
  const std::array<QString, 4>* threeToSix;
};

const SeatFans& FansOf(int seat) {
  static const SeatFans fans[3] = {
      {{360, 380}, {363, 383}, {366, 386}, {369, 389}, {357, 377}, &g_asFanGifPos1},
      {{630, 610}, {639, 649}, {637, 647}, {632, 642}, {631, 641}, &g_asFanGifPos2},
      {{359, 379}, {362, 382}, {365, 385}, {368, 388}, {356, 376}, &g_asFanGifPos3},
  };
  // Seat must be 1..3; seat 0 or 4 would index outside the three rows.
  return fans[seat - 1];
}

constexpr int kWarningVoiceChannel = 3;

void ShowAlarm(int seat) {
  auto& lamp = MainForm->Waring[seat - 1];
  lamp.SetVisible(false);
  const QByteArray gif =
      table_window::ReadGifResource(AlarmGifFor(seat, g_bBlueTable, g_nColorDepth, g_fScaleX == 1.0f));
  lamp.SetVisible(true);
  lamp.ZOrder(0);
  lamp.LoadAnimatedGIF_Array(gif);
  lamp.Setloops(0);
}

}  // namespace

int16_t FanGifFor(int seat, int count, bool fullScale) {
  const SeatFans& fans = FansOf(seat);
  if (count >= 12) return fans.full.For(fullScale);
  if (count >= 8) return fans.eightToEleven.For(fullScale);
  if (count == 7) return fans.seven.For(fullScale);
  // Counts 3..6 index the table at 0..3; a count of 0 or less returns 0.
  if (count >= 3) return table_window::GifNumberAt(*fans.threeToSix, count - 3);
  if (count == 2) return fans.two.For(fullScale);
  if (count == 1) return fans.one.For(fullScale);
  return 0;
}

int16_t AlarmGifFor(int seat, bool blueTable, int colorDepth, bool fullScale) {
  if (blueTable) return fullScale ? 854 : 858;
  // On a 16-bit display seat 2 gets 880 whatever the scale.
  if (colorDepth == 16) return fullScale && seat != 2 ? 881 : 880;
  return fullScale ? 852 : 856;
}

void UpdateFanAndAlarm(int seat) {
  auto& f = *MainForm;
  const int c = g_atSeatHand[seat].cardCount;
  platform::Image& fan = f.shanImage[seat - 1];
  fan.SetVisible(false);
  // The one-card picture is a single card lying flat, lower down.
  if (c == 1) fan.SetTop((seat == 2 ? 120 : 320) * g_fScaleY);
  // A zero picture number loads nothing, so the fan is shown again with the picture it already
  // held.
  if (const int16_t gif = FanGifFor(seat, c, g_fScaleX == 1.0f))
    table_window::LoadGifResourceInto(gif, QStringLiteral("GIF"), fan);
  if (c == 2 || c == 1) {
    if (g_bVoiceOn)
      table_window::PlaySoundOnChannel(VoiceLinePath(seat, QStringLiteral("06")), kWarningVoiceChannel);
    ShowAlarm(seat);
  }
  fan.ZOrder(0);
  fan.SetVisible(true);
  if (seat == 1) f.LbProp.ZOrder(0);
  // Unlike the voice line and lamp, which need 1 or 2 cards, this alarm sound also plays at 0
  // cards.
  if (c <= 2 && g_bSystemSoundOn) {
    table_window::PlaySoundFile(g_sVoiceDir + QStringLiteral("baojing.wav"), false);
    table_window::SetSoundVolume(table_window::kFullVolume);
  }
}

}  // namespace table_view
