/*
 * Makes a relayed play heard and, for a natural bomb, seen. PlayComboSoundAndBomb plays the
 * combination's sound first: singles and pairs share one system sound, and the other types take a
 * file from g_sVoiceDir on channel 3. For a bomb type or above it then runs RunBombEffect when the
 * type is ComboHardBomb and the voice switch is on, and finally brings the own hand to the front.
 * RunBombEffect doubles g_nBombMultiplier, loads the animation while it is hidden, waits, then
 * shows it and plays the bomb sound and the seat's voice line. ShowBombBubble is separate and
 * relies on the caller for when it runs.
 */
#include "table_view/play_sounds.h"

#include "platform/host.h"
#include "platform/wait.h"
#include "shared/table_state.h"
#include "table_view/hand_sort.h"
#include "table_view/intervals.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/sound_playback.h"

namespace table_view {

namespace {

using namespace shared;
using table_window::MainForm;

// Both the combination sounds and the bomb sound use this channel.
constexpr int kBombSoundChannel = 3;
constexpr int16_t kBombAnimationGif = 840;

// Combination types (codes of the protocol) by the sound they make.
QString ComboSoundFile(int t, int n) {
  // Any type not listed here gets an empty name, and PlayComboSound plays nothing for it. The bomb
  // types are among these.
  switch (t) {
    case ComboStraight:
      return QStringLiteral("shunzi.wav");
    case ComboPairRun:
      return QStringLiteral("liandui.wav");
    case ComboTriple:
    case ComboTripleSingle:
    case ComboTriplePair:
      // Worked cases: n 5 gives sandai.wav and n 6 gives feiji.wav, for any of the three triple
      // types.
      return n <= 5 ? QStringLiteral("sandai.wav") : QStringLiteral("feiji.wav");
    case ComboFourSingle:
    case ComboFourTwoSingles:
    case ComboFourPair:
    case ComboFourTwoPairs:
      return QStringLiteral("sidai.wav");
    default:
      return QString();
  }
}

void PlayComboSound(int t, int n) {
  // With system sound off no combination sound plays, but the caller still goes on to the bomb
  // handling.
  if (!g_bSystemSoundOn) return;
  // Singles and pairs take a file from a folder relative to the program folder rather than from
  // g_sVoiceDir. The volume is set to full after the file starts.
  if (t == ComboSingle || t == ComboPair) {
    table_window::PlaySoundFile(
        platform::CurrentHost().ProgramFolder() + QStringLiteral("/../common/pk/sys070.wav"), false);
    table_window::SetSoundVolume(table_window::kFullVolume);
    return;
  }
  const QString file = ComboSoundFile(t, n);
  if (!file.isEmpty()) table_window::PlaySoundOnChannel(g_sVoiceDir + file, kBombSoundChannel);
}

// Prepares the player while it stays hidden: it clears the last animation and places a 225 by 225
// box at (260, 80), each scaled by g_fScaleX or g_fScaleY. RunBombEffect makes it visible later.
void ShowBombAnimation() {
  auto& player = MainForm->bombPlayer;
  const double sx = g_fScaleX, sy = g_fScaleY;
  table_window::ClearAnimation(player);
  player.SetVisible(false);
  player.SetStretch(4);
  player.SetWidth(225 * sx);
  player.SetHeight(225 * sy);
  player.SetTop(80 * sy);
  player.SetLeft(260 * sx);
  // Worked case: at sx 0.8 the scaled Left would be 208, but it is set to 130.
  if (sx < 1.0) player.SetLeft(130);  // unscaled at the reduced scale, as designed
  player.LoadAnimatedGIF_Array(table_window::ReadGifResource(kBombAnimationGif));
  player.Setloops(1);
  player.ZOrder(0);
}

// Bomb sound, the seat's voice line, the animation and the doubled
// multiplier. The wait lets timers and input run between loading and showing.
void RunBombEffect(int seat) {
  auto& f = *MainForm;
  const QString bombSound = g_sVoiceDir + QStringLiteral("zhadan.wav");
  // The multiplier doubles before anything is shown: 1 becomes 2, then 4 at a second bomb.
  // ResetTableForNewHand puts it back to 1.
  g_nBombMultiplier *= 2;
  f.lblBeishu.SetCaption(QString::number(g_nBombMultiplier));
  QString voice;
  if (g_bSystemSoundOn) voice = VoiceLinePath(seat, QStringLiteral("05"));
  ShowBombAnimation();
  platform::WaitMilliseconds(kBombShowDelayMs);
  f.bombPlayer.SetVisible(true);
  // Operation buttons 0 to 2 are raised over the animation that has just been made visible.
  for (int k = 0; k <= 2; ++k) f.Operation[k].ZOrder(0);
  table_window::PlaySoundOnChannel(bombSound, kBombSoundChannel);
  if (!voice.isEmpty()) table_window::PlaySoundOnChannel2(voice, seat);
}

}  // namespace

// Reseeds on every call and then draws the variant: 0 gives "01" and any other value gives "02".
// Worked case: voiceNo "1", sex 2, category "05" and variant 0 give g_sVoiceDir +
// "v3qmt1020501.wav".
QString VoiceLinePath(int seat, const QString& category) {
  platform::Host& host = platform::CurrentHost();
  host.Randomize();
  const int variant = static_cast<int>(host.Rnd() * 2);
  const UserInfo& user = g_atUserInfo.at(seat);
  return g_sVoiceDir + QStringLiteral("v3qmt") + user.voiceNo + QStringLiteral("0") +
         QString::number(user.sex) + category + (variant == 0 ? QStringLiteral("01") : QStringLiteral("02")) +
         QStringLiteral(".wav");
}

void PlayComboSoundAndBomb(int seat, int t, int n) {
  PlayComboSound(t, n);
  // Returns after the sound for every type below ComboHardBomb; what follows depends on the bomb
  // types having the higher codes.
  if (t < ComboHardBomb) return;
  platform::CurrentHost().Randomize();
  if (g_bVoiceOn && t == ComboHardBomb) RunBombEffect(seat);
  // This runs after the effect, so the own pictures and decorations are raised again after the
  // animation's ZOrder(0).
  BringOwnHandToFront();
}

void ShowBombBubble(int seat) {
  auto& speak = MainForm->Speak[seat];
  // Seat 1 uses base 0, or 8 on the blue table; other seats use base 4, or 12 on the blue table.
  // Worked case: seat 3 on the blue table gives index 12 or 13. The index is kept in
  // g_nBubbleImage.
  const int base = seat == 1 ? (g_bBlueTable ? 8 : 0) : (g_bBlueTable ? 12 : 4);
  const int index = static_cast<int>(platform::CurrentHost().Rnd() * 2) + base;
  g_nBubbleImage = static_cast<int16_t>(index);
  table_window::LoadGifResourceInto(table_window::GifNumberAt(g_asBombBubbleGif, index),
                                    QStringLiteral("GIF"), speak);
  speak.ZOrder(0);
  speak.SetVisible(true);
}

}  // namespace table_view
