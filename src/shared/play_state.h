#pragma once
// The hand being played: the play to beat, the hint cursor, the played-card
// tables and the own hand's layout. Qt-free. Written by the play display, the
// dispatcher and the player's turn; read by the rules' callers.
#include <array>
#include <cstdint>

#include "shared/cards.h"

namespace shared {

struct PlayState {
  // The play to beat (the last play of another seat in this trick).
  int16_t vLastPlayType = 0;                   // CombinationType to follow; 0 = the local player leads
  int16_t nLastPlayCount = 0;                  // its number of cards
  std::array<CardCode, 20> anLastPlayCards{};  // its card codes, wild cards carrying the rank they stand for

  // Hint state, cleared whenever the own turn opens.
  bool bHintsBuilt = false;
  int16_t nHintCursor = 0;
  int16_t nLeadHintCursor = 0;

  PlayedCardTable anTableCards;                          // the current trick
  PlayedCardTable anPrevTableCards;                      // the previous trick
  PlayedCardTable anPrevTrickShown;                      // what the previous-trick view shows
  std::array<std::array<int16_t, 6>, 4> anWildFrames{};  // wild-card frames per seat, count in 5
  std::array<int16_t, 4> anPlayedSoFar{};                // seats 1..3: picture elements used this hand
  std::array<int16_t, 4> anSeatHomeX{};                  // each seat's anchorX as the reset sets it

  int32_t nBombMultiplier = 0;  // doubled for each natural bomb; 1 after the reset
  int16_t nOutSeat = 0;         // seat that played its last card; -1 none

  // Own hand layout and selection.
  int16_t nHandTop = 0;  // base top of the own hand [px]
  int16_t nHoverTop = 0;
  int16_t nRaisedCount = 0;
  int16_t nHoverCard = 0;       // -1 none
  int16_t nLastLowered = 0;     // -1 none
  int16_t nHandCentreLeft = 0;  // left of own slot 8's picture after the deal [px]
  bool bHandRecentred = false;
  int16_t nRecentreCount = 0;
  bool bCodeOrder = false;
  bool bPrevTrickAllowed = false;

  // The deal's flying card: the direction of the flight under way (at most one
  // set). Written by the deal, read by the flight timer, cleared by the reset.
  bool bCardMoveUp = false;
  bool bCardMoveDown = false;
  bool bCardMoveLeft = false;
  bool bCardMoveRight = false;

  // The first pass notice of a hand shows no bubble and plays no sound; set by
  // the table reset, cleared by the dispatcher at that notice.
  bool bMuteFirstPass = false;

  // Turn flags, set by the play relay.
  bool bMyTurn = false;
  bool bOwnCountdown = false;
  bool bCanPlay = false;
  bool bTurnOpen = false;
};
extern PlayState g_playState;

inline int16_t& g_vLastPlayType = g_playState.vLastPlayType;
inline int16_t& g_nLastPlayCount = g_playState.nLastPlayCount;
inline std::array<CardCode, 20>& g_anLastPlayCards = g_playState.anLastPlayCards;
inline bool& g_bHintsBuilt = g_playState.bHintsBuilt;
inline int16_t& g_nHintCursor = g_playState.nHintCursor;
inline int16_t& g_nLeadHintCursor = g_playState.nLeadHintCursor;
inline PlayedCardTable& g_anTableCards = g_playState.anTableCards;
inline PlayedCardTable& g_anPrevTableCards = g_playState.anPrevTableCards;
inline PlayedCardTable& g_anPrevTrickShown = g_playState.anPrevTrickShown;
inline std::array<std::array<int16_t, 6>, 4>& g_anWildFrames = g_playState.anWildFrames;
inline std::array<int16_t, 4>& g_anPlayedSoFar = g_playState.anPlayedSoFar;
inline std::array<int16_t, 4>& g_anSeatHomeX = g_playState.anSeatHomeX;
inline int32_t& g_nBombMultiplier = g_playState.nBombMultiplier;
inline int16_t& g_nOutSeat = g_playState.nOutSeat;
inline int16_t& g_nHandTop = g_playState.nHandTop;
inline int16_t& g_nHoverTop = g_playState.nHoverTop;
inline int16_t& g_nRaisedCount = g_playState.nRaisedCount;
inline int16_t& g_nHoverCard = g_playState.nHoverCard;
inline int16_t& g_nLastLowered = g_playState.nLastLowered;
inline int16_t& g_nHandCentreLeft = g_playState.nHandCentreLeft;
inline bool& g_bHandRecentred = g_playState.bHandRecentred;
inline int16_t& g_nRecentreCount = g_playState.nRecentreCount;
inline bool& g_bCodeOrder = g_playState.bCodeOrder;
inline bool& g_bPrevTrickAllowed = g_playState.bPrevTrickAllowed;
inline bool& g_bCardMoveUp = g_playState.bCardMoveUp;
inline bool& g_bCardMoveDown = g_playState.bCardMoveDown;
inline bool& g_bCardMoveLeft = g_playState.bCardMoveLeft;
inline bool& g_bCardMoveRight = g_playState.bCardMoveRight;
inline bool& g_bMuteFirstPass = g_playState.bMuteFirstPass;
inline bool& g_bMyTurn = g_playState.bMyTurn;
inline bool& g_bOwnCountdown = g_playState.bOwnCountdown;
inline bool& g_bCanPlay = g_playState.bCanPlay;
inline bool& g_bTurnOpen = g_playState.bTurnOpen;

}  // namespace shared
