#pragma once
// The item plug-in's variables: the pump's item steps, the outbox, the prize
// information, the box layout and the treasure-box phase. Written by the
// plug-in's wrappers (items/abi) where a line says so, else by the driver
// (items) and the dispatcher. The plug-in's state g_nItemDllState lives with
// the flow of a hand (flow_state.h).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "shared/message_frame.h"

namespace shared {

struct ItemState {
  bool bItemPumpOn = false;  // the pump runs the item steps (driver; a plug-in failure clears it)

  // The outbox, filled by GetSendBuff (wrappers); kept between items.
  QByteArray oItemOutPicture;            // GIF bytes; kept, never shown
  QString sItemOutText;                  // text of kinds 0, 1, and the number of 3, 4, 5
  MessageFrame abyItemOutFrame;          // kind 2
  int16_t nItemOutKind = -1;             // 0..5; -1 before every fetch
  std::vector<int32_t> anItemOutLayout;  // empty, or width, height, left, top [px]
  std::array<int32_t, 5>
      anItemOutStyle{};  // interval [ms], ticks, font size [pt], colour 0x00BBGGRR, alignment 0..2

  // The item label's auto-hide (driver).
  bool bItemLabelTimed = false;
  int16_t nItemLabelTicks = 0;
  int16_t nItemLabelTicksMax = 0;

  // The prize information, filled by GetScoreInfo (wrappers), by relative seat.
  std::array<QString, 4> asScoreInfoNames;  // not shown
  std::array<double, 4> adPrizeAmount{};    // coins won
  std::array<std::array<QString, 4>, 2>
      asPrizeLines;                       // (0, r) name shown for seat r, (1, r) extra text, "|"-parts
  std::vector<QString> asPrizeLineParts;  // scratch: the parts of one extra text (driver)
  bool bPrizeMsgReceived = false;         // message 46 came while the plug-in was up (dispatcher)

  // The box layout, filled by GetBaoInfo (wrappers); table-window pixels.
  std::array<std::array<int32_t, 2>, 15> anBoxPos{};      // left, top of box k; row r: boxes 5r..5r+4
  std::array<int32_t, 2> anBoxAnchor{};                   // centre an opened box flies to
  std::array<std::array<int32_t, 2>, 4> anPrizeTarget{};  // per relative seat: left, top of the resting prize
  std::array<int32_t, 2> anPrizeLabelAnchor{};  // centre x, top y of the item label in the box phase
  std::array<int16_t, 2> anPrizeCountTiming{};  // count-up step interval [ms] 1..10000, steps
  QByteArray oBoxPicture;                       // GIF bytes of a closed box
  std::array<int32_t, 2> anBoxSize{};           // width, height of a closed box
  QByteArray oPrizePicture;                     // GIF bytes of the prize
  std::array<int32_t, 2> anPrizeSize{};         // width, height of the prize picture

  // The treasure-box phase and the prize count-up (driver).
  std::array<int16_t, 4> anBoxPick{-1, -1, -1, -1};  // box picked per relative seat, -1 none
  bool bBoxSelecting = false;                        // the countdown runs
  int16_t nBoxTicks = 0;                             // pump ticks since the last countdown second
  int16_t nBoxCountdown = 0;                         // seconds left, from 5
  bool bBoxChosen = false;                           // the own player clicked a box
  bool bPrizeCounting = false;
  int16_t nPrizeStep = 0;
  int16_t nPrizeSteps = 0;
  std::array<QString, 4> asPrizeNames;
  std::array<float, 4> afPrizeIncrement{};
  std::array<double, 4> adPrizeShown{};
  int16_t nPrizeNameWidth = 0;    // widest name (MeasureTextWidth)
  int16_t nPrizeAmountWidth = 0;  // characters of the largest amount
};
extern ItemState g_itemState;

inline bool& g_bItemPumpOn = g_itemState.bItemPumpOn;
inline QByteArray& g_oItemOutPicture = g_itemState.oItemOutPicture;
inline QString& g_sItemOutText = g_itemState.sItemOutText;
inline MessageFrame& g_abyItemOutFrame = g_itemState.abyItemOutFrame;
inline int16_t& g_nItemOutKind = g_itemState.nItemOutKind;
inline std::vector<int32_t>& g_anItemOutLayout = g_itemState.anItemOutLayout;
inline std::array<int32_t, 5>& g_anItemOutStyle = g_itemState.anItemOutStyle;
inline bool& g_bItemLabelTimed = g_itemState.bItemLabelTimed;
inline int16_t& g_nItemLabelTicks = g_itemState.nItemLabelTicks;
inline int16_t& g_nItemLabelTicksMax = g_itemState.nItemLabelTicksMax;
inline std::array<QString, 4>& g_asScoreInfoNames = g_itemState.asScoreInfoNames;
inline std::array<double, 4>& g_adPrizeAmount = g_itemState.adPrizeAmount;
inline std::array<std::array<QString, 4>, 2>& g_asPrizeLines = g_itemState.asPrizeLines;
inline std::vector<QString>& g_asPrizeLineParts = g_itemState.asPrizeLineParts;
inline bool& g_bPrizeMsgReceived = g_itemState.bPrizeMsgReceived;
inline std::array<std::array<int32_t, 2>, 15>& g_anBoxPos = g_itemState.anBoxPos;
inline std::array<int32_t, 2>& g_anBoxAnchor = g_itemState.anBoxAnchor;
inline std::array<std::array<int32_t, 2>, 4>& g_anPrizeTarget = g_itemState.anPrizeTarget;
inline std::array<int32_t, 2>& g_anPrizeLabelAnchor = g_itemState.anPrizeLabelAnchor;
inline std::array<int16_t, 2>& g_anPrizeCountTiming = g_itemState.anPrizeCountTiming;
inline QByteArray& g_oBoxPicture = g_itemState.oBoxPicture;
inline std::array<int32_t, 2>& g_anBoxSize = g_itemState.anBoxSize;
inline QByteArray& g_oPrizePicture = g_itemState.oPrizePicture;
inline std::array<int32_t, 2>& g_anPrizeSize = g_itemState.anPrizeSize;
inline std::array<int16_t, 4>& g_anBoxPick = g_itemState.anBoxPick;
inline bool& g_bBoxSelecting = g_itemState.bBoxSelecting;
inline int16_t& g_nBoxTicks = g_itemState.nBoxTicks;
inline int16_t& g_nBoxCountdown = g_itemState.nBoxCountdown;
inline bool& g_bBoxChosen = g_itemState.bBoxChosen;
inline bool& g_bPrizeCounting = g_itemState.bPrizeCounting;
inline int16_t& g_nPrizeStep = g_itemState.nPrizeStep;
inline int16_t& g_nPrizeSteps = g_itemState.nPrizeSteps;
inline std::array<QString, 4>& g_asPrizeNames = g_itemState.asPrizeNames;
inline std::array<float, 4>& g_afPrizeIncrement = g_itemState.afPrizeIncrement;
inline std::array<double, 4>& g_adPrizeShown = g_itemState.adPrizeShown;
inline int16_t& g_nPrizeNameWidth = g_itemState.nPrizeNameWidth;
inline int16_t& g_nPrizeAmountWidth = g_itemState.nPrizeAmountWidth;

}  // namespace shared
