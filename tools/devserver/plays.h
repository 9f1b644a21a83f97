#pragma once
// Plays checked by the card rules: the computer seats' choice (the first hint
// suggestion when following, the lead hint when leading) and the check of a
// play the client sends. Qt-free.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/cards.h"
#include "shared/message_frame.h"

namespace devserver {

// The play to beat: nothing (type 0) when the seat leads.
struct Trick {
  int16_t type = 0;
  std::vector<shared::CardCode> cards{};  // as relayed
  uint8_t roundState = 1;                 // byte 13 of the relay that opened the turn
};

// A legal play: its type and the cards as relayed, a wild card carrying the
// rank it stands for where that rank fits the code (3..15).
struct Play {
  int16_t type = 0;
  std::vector<shared::CardCode> relayed{};
};

// What the seat says about its wild cards: nothing, the three stood-for ranks
// of a single reading, or a stood-for rank per wild card id.
struct WildClaim {
  std::vector<int16_t> readingWildRanks{};         // empty: not claimed
  std::vector<std::pair<int, int>> idStandsFor{};  // card id, rank; 0 = its own
};

// Classifies `cards` (of `hand`, which holds them) and gives the first
// reading of type `type` (0: any) that beats `trick` and agrees with `claim`.
std::optional<Play> ReadPlay(const std::vector<shared::CardCode>& cards, int16_t type, const WildClaim& claim,
                             const std::vector<shared::CardCode>& hand, const Trick& trick);

// A computer seat's play: the lead hint when leading, else the first hint
// suggestion; nothing (a pass) when there is none.
std::optional<Play> ChooseComputerPlay(const std::vector<shared::CardCode>& hand, const Trick& trick);

// The client's MsgPlay read against its hand: the play, or why it is refused
// (a pass is neither: `isPass` is set).
struct ClientPlayCheck {
  bool isPass = false;
  std::optional<Play> play{};
  std::string fault{};
};
ClientPlayCheck ReadClientPlay(const shared::MessageFrame& frame, const std::vector<shared::CardCode>& hand,
                               const Trick& trick);

}  // namespace devserver
