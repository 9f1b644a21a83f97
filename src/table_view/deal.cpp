/*
 * Plays the deal as five stages, each flying the card back from the deck four times. Fly sets one
 * g_bCardMove flag and enables trmMovePai, then pumps events until the position test passes;
 * trmMovePai_Timer moves imgCardMove meanwhile. Between stages the own cards are stored and
 * revealed three at a time, and each boundary checks g_bLeaving and g_nTableGeneration, which was
 * captured at the start, so a leave or tear-down inside the event pumping ends the deal with the
 * fans hidden.
 */
#include "table_view/deal.h"

#include "platform/host.h"
#include "services/lobby_window.h"
#include "shared/server_messages.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_view/card_pictures.h"
#include "table_view/hand_sort.h"
#include "table_view/intervals.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/sound_playback.h"

namespace table_view {

namespace {

using namespace shared;
using table_window::MainForm;
using table_window::ScaledGif;

// The fans of the right, top and left seats after each stage.
struct StageFans {
  ScaledGif right, top, left;
};
constexpr StageFans kFirstStageFans{{365, 385}, {637, 647}, {366, 386}};
constexpr StageFans kMiddleStageFans{{362, 382}, {639, 649}, {363, 383}};
constexpr StageFans kLastStageFans{{359, 379}, {630, 610}, {360, 380}};

// Stage numbers do not follow order: 0 is the first, 2 each middle stage, 1 the last; any other
// stage gives null, and LoadFan then loads nothing.
const StageFans* FansOfStage(int16_t stage) {
  switch (stage) {
    case 0:
      return &kFirstStageFans;
    case 2:
      return &kMiddleStageFans;
    case 1:
      return &kLastStageFans;
    default:
      return nullptr;
  }
}

// An exact comparison: any scale other than exactly 1.0 takes the other number of each ScaledGif
// pair.
bool FullScale() { return g_fScaleX == 1.0f; }

void LoadFan(int element, ScaledGif StageFans::*which, int16_t stage) {
  if (const StageFans* fans = FansOfStage(stage))
    table_window::LoadGifResourceInto((fans->*which).For(FullScale()), QStringLiteral("GIF"),
                                      MainForm->shanImage[element]);
}

void PlayDealSound() {
  if (!g_bSystemSoundOn) return;
  g_sSoundPath = g_sCardSoundDir + QStringLiteral("sys010.wav");
  table_window::PlaySoundFile(g_sSoundPath, false);
  table_window::SetSoundVolume(table_window::kFullVolume);
}

enum class Flight { Down, Right, Up, Left };

bool& FlagOf(Flight flight) {
  switch (flight) {
    case Flight::Down:
      return g_bCardMoveDown;
    case Flight::Right:
      return g_bCardMoveRight;
    case Flight::Up:
      return g_bCardMoveUp;
    case Flight::Left:
    default:
      return g_bCardMoveLeft;
  }
}

bool Arrived(Flight flight) {
  const platform::Image& card = MainForm->imgCardMove;
  switch (flight) {
    case Flight::Down:
      return card.Top() >= 450 * g_fScaleY;
    case Flight::Right:
      return card.Left() >= 780 * g_fScaleX;
    case Flight::Up:
      return card.Top() <= 155 * g_fScaleY;
    case Flight::Left:
    default:
      return card.Left() <= 160 * g_fScaleX;
  }
}

// One flight of the card back from the deck; the timer moves it while this
// waits. A reset (flag or timer off) or a tear-down of the table ends the
// flight where it is, so a leave never leaves it flying for ever.
void Fly(Flight flight) {
  auto& f = *MainForm;
  // Every flight starts at the deck, 472 by 285 scaled.
  f.imgCardMove.Move(472 * g_fScaleX, 285 * g_fScaleY);
  bool& flag = FlagOf(flight);
  flag = true;
  f.imgCardMove.SetVisible(true);
  f.trmMovePai.SetEnabled(true);
  const uint32_t generation = g_nTableGeneration;
  platform::Host& host = platform::CurrentHost();
  // With 75-pixel steps at scale 1, a downward flight goes 285, 360, 435, 510 and arrives after
  // three ticks; an upward one arrives after two (210, 135).
  while (!Arrived(flight)) {
    if (!flag || !f.trmMovePai.Enabled() || g_nTableGeneration != generation) break;
    // Lets the timer and every other event run, which is how the flag, the timer or the table
    // generation can change during the wait.
    host.DoEvents();
  }
  // Runs on arrival and on every early exit, so the timer, the card and the flag never stay on.
  f.trmMovePai.SetEnabled(false);
  f.imgCardMove.SetVisible(false);
  flag = false;
}

// Own slot k face up in its place of a row of the whole dealt hand.
void ShowOwnCard(int k) {
  auto& f = *MainForm;
  SeatHand& own = g_atSeatHand[0];
  CardSlot& slot = own.cards[k];
  // Slot k is tied to picture k, so the row order on screen is the slot order.
  slot.imageIndex = static_cast<int16_t>(k);
  DrawCardImage(0, slot.imageIndex, CardPictureIndex(slot.code));
  platform::Image& picture = f.cardImage0[k];
  picture.SetLeft(OwnRowLeft(own.cardCount, k, f.cardImage0[0].Width()));
  picture.SetTop(g_nHandTop);
  picture.SetVisible(true);
  picture.ZOrder(0);
}

// Shows the dealt slots among first .. last.
void ShowOwnCards(int first, int last) {
  // Also bounded by the dealt count, so a short deal shows only the slots it filled.
  for (int k = first; k <= last && k < g_atSeatHand[0].cardCount; ++k) ShowOwnCard(k);
}

// Whether the deal stops at this stage boundary: the player left, or the
// table it was dealing to was torn down meanwhile.
bool Abandoned(uint32_t generation) {
  if (!g_bLeaving && g_nTableGeneration == generation) return false;
  for (int k = 0; k <= 2; ++k) MainForm->shanImage[k].SetVisible(false);
  return true;
}

void StoreOwnCards(const MessageFrame& frame) {
  SeatHand& own = g_atSeatHand[0];
  const int n = frame[wire::deal::kCardCount];
  // Cards are appended after the current count, so the total must fit before any is stored: 0 held
  // plus 28 dealt would raise the error with nothing written.
  CheckIndex(own.cardCount + n, 0, kHandSlots, "dealt cards");
  for (int i = 0; i < n; ++i) own.cards[own.cardCount++].code = frame.U32LE(wire::deal::CardOffset(i));
}

}  // namespace

void trmMovePai_Timer() {
  platform::Image& card = MainForm->imgCardMove;
  // Each flag moves the card independently; Fly sets one flag at a time and clears it on return.
  if (g_bCardMoveUp) card.Move(card.Left(), card.Top() - kFlightStepPx);
  if (g_bCardMoveDown) card.Move(card.Left(), card.Top() + kFlightStepPx);
  if (g_bCardMoveLeft) card.Move(card.Left() - kFlightStepPx, card.Top());
  if (g_bCardMoveRight) card.Move(card.Left() + kFlightStepPx, card.Top());
}

void AnimateDeal(int16_t stage) {
  auto& f = *MainForm;
  if (stage == 0) {
    f.imgFaPai.SetVisible(true);
    f.imgFaPai.ZOrder(0);
  }
  PlayDealSound();
  Fly(Flight::Down);
  Fly(Flight::Right);
  LoadFan(2, &StageFans::right, stage);
  Fly(Flight::Up);
  LoadFan(1, &StageFans::top, stage);
  Fly(Flight::Left);
  // All three fans are hidden while the left fan loads, then raised and shown together.
  f.shanImage[1].SetVisible(false);
  f.shanImage[0].SetVisible(false);
  f.shanImage[2].SetVisible(false);
  LoadFan(0, &StageFans::left, stage);
  // Only the last stage hides the deck picture that the first stage showed.
  if (stage == 1) f.imgFaPai.SetVisible(false);
  for (int k = 0; k <= 2; ++k) f.shanImage[k].ZOrder(0);
  for (int k = 0; k <= 2; ++k) f.shanImage[k].SetVisible(true);
}

void ShowDealtHand(const MessageFrame& frame) {
  auto& f = *MainForm;
  const uint32_t generation = g_nTableGeneration;
  services::PostToLobby(services::LobbyHandStarted);
  PlayDealSound();
  AnimateDeal(0);
  if (Abandoned(generation)) return;
  StoreOwnCards(frame);
  ShowOwnCards(0, 2);
  for (int seat = 1; seat < kSeatCount; ++seat) {
    // The other seats are given 13 cards each and identity picture indices; their codes are not
    // set here.
    g_atSeatHand[seat].cardCount = 13;
    for (int k = 0; k < kHandSlots; ++k) g_atSeatHand[seat].cards[k].imageIndex = static_cast<int16_t>(k);
  }
  // The three middle stages reveal slots 3..5, 6..8 and 9..11; the last stage reveals slot 12
  // onward.
  for (int batch = 1; batch <= 3; ++batch) {
    AnimateDeal(2);
    if (Abandoned(generation)) return;
    ShowOwnCards(3 * batch, 3 * batch + 2);
  }
  AnimateDeal(1);
  if (Abandoned(generation)) return;
  ShowOwnCards(12, kHandSlots - 1);

  SeatHand& own = g_atSeatHand[0];
  // Sorting redraws the pictures, so their tops are set to the hand's base line again afterwards.
  SortHandAndRedraw(0, own.cardCount, 0, 0);
  for (int k = 0; k < own.cardCount; ++k) OwnSlotPicture(k).SetTop(g_nHandTop);
  // A short deal has no slot 8; the re-centring then keeps the last value.
  if (own.cardCount > 8) g_nHandCentreLeft = CInt(OwnSlotPicture(8).Left());
  f.imgword1.ZOrder(0);
  f.imgword2.ZOrder(0);
  f.Bank.ZOrder(0);
}

}  // namespace table_view
