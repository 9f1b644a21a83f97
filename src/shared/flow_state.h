#pragma once
// The flow of a hand at the table: clocks, bids, chat gates, the seat-change
// banner, the totals and the item plug-in's state. Written by the dispatcher,
// the clocks, the turn and the leaving roads.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "shared/message_frame.h"

namespace shared {

struct FlowState {
  bool vTurnClockOn = false;    // the turn clock runs
  bool vWaitClockOn = false;    // the bid and ready clock runs
  bool bMyBid = false;          // the bid and ready clock is the own bid
  bool bTimeLimit = false;      // turns are timed (set by every login reply)
  int16_t nTimeoutLimit = 0;    // own expiries in a row that press the boss key; 0 never
  bool bDealHandled = false;    // this hand's deal was taken; the next one is ignored
  bool bLandlordTaken = false;  // this hand's landlord got the bottom cards (dispatcher)
  bool bChatAllowed = false;    // the chat rate limit lets the next line out
  int16_t nChatTarget = 0;      // seat bit of a private chat's addressee; 0 none (chat entry)
  QString sChatPrefix;          // the private-chat prefix in the chat entry
  bool bChatHasFocus = false;   // the chat entry has the keyboard focus (chat)
  // 1 after an Alt (0) and a C (1) key-down; any other key clears (turn)
  std::array<int16_t, 2> anAltCKeys{};
  std::array<double, 4> adHeroTotal{};  // running totals of the table per seat

  // The seat-change banner.
  bool bSeatChangeRequested = false;
  bool bShufflePending = false;
  int16_t nShuffleTextIndex = 0;  // 0..3
  std::array<QString, 4> asShuffleTexts;
  QString sShuffleAdUrl;  // the banner's page: the login reply's address + ".gamead"

  int16_t nItemDllState = 0;      // -1 unavailable, 0 not loaded, 1 loaded, 2 with treasure boxes
  int32_t nWealthMultiplier = 0;  // the table's wealth doubling; 0 off (dispatcher)
  QString sWealthText;            // taken at the deal: the wealth label's text, "1" when off (dispatcher)

  // The result frames of the hand (settlement): rows in order of arrival,
  // 0..3 of them counted between calls; the deal and leaving the table
  // start the count again.
  std::array<MessageFrame, 4> abySettleFrames{};
  int16_t nSettleFrameCount = 0;
  bool bSettlementShowing = false;                  // the display of a hand runs
  std::vector<MessageFrame> abyKeptSettleFrames{};  // arrived during the display, for the next set
  bool bItemExitDeferred = false;  // the plug-in's shutdown was due while it settled; nothing reads it

  // When each clock last stepped [s since midnight] (the clocks); 0 before
  // the first step. The ready countdown at the end of a hand counts its
  // start as a step, so its first second is whole (settlement).
  double vTurnClockLast = 0;
  double vWaitClockLast = 0;
};
extern FlowState g_flowState;

inline bool& g_vTurnClockOn = g_flowState.vTurnClockOn;
inline bool& g_vWaitClockOn = g_flowState.vWaitClockOn;
inline bool& g_bMyBid = g_flowState.bMyBid;
inline bool& g_bTimeLimit = g_flowState.bTimeLimit;
inline int16_t& g_nTimeoutLimit = g_flowState.nTimeoutLimit;
inline bool& g_bDealHandled = g_flowState.bDealHandled;
inline bool& g_bLandlordTaken = g_flowState.bLandlordTaken;
inline bool& g_bChatAllowed = g_flowState.bChatAllowed;
inline int16_t& g_nChatTarget = g_flowState.nChatTarget;
inline QString& g_sChatPrefix = g_flowState.sChatPrefix;
inline bool& g_bChatHasFocus = g_flowState.bChatHasFocus;
inline std::array<int16_t, 2>& g_anAltCKeys = g_flowState.anAltCKeys;
inline std::array<double, 4>& g_adHeroTotal = g_flowState.adHeroTotal;
inline bool& g_bSeatChangeRequested = g_flowState.bSeatChangeRequested;
inline bool& g_bShufflePending = g_flowState.bShufflePending;
inline int16_t& g_nShuffleTextIndex = g_flowState.nShuffleTextIndex;
inline std::array<QString, 4>& g_asShuffleTexts = g_flowState.asShuffleTexts;
inline QString& g_sShuffleAdUrl = g_flowState.sShuffleAdUrl;
inline int16_t& g_nItemDllState = g_flowState.nItemDllState;
inline int32_t& g_nWealthMultiplier = g_flowState.nWealthMultiplier;
inline QString& g_sWealthText = g_flowState.sWealthText;
inline std::array<MessageFrame, 4>& g_abySettleFrames = g_flowState.abySettleFrames;
inline int16_t& g_nSettleFrameCount = g_flowState.nSettleFrameCount;
inline bool& g_bSettlementShowing = g_flowState.bSettlementShowing;
inline std::vector<MessageFrame>& g_abyKeptSettleFrames = g_flowState.abyKeptSettleFrames;
inline bool& g_bItemExitDeferred = g_flowState.bItemExitDeferred;
inline double& g_vTurnClockLast = g_flowState.vTurnClockLast;
inline double& g_vWaitClockLast = g_flowState.vWaitClockLast;

}  // namespace shared
