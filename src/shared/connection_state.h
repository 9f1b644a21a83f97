#pragma once
// Connection and game-flow flags. Written by start-up and the dispatcher.
#include <QString>
#include <array>
#include <cstdint>

#include "shared/message_frame.h"

namespace shared {

struct ConnectionState {
  bool bLoggedIn = false;             // server accepted the login or reconnect; guards table input and clocks
  bool bLoginSent = false;            // login (or SOCKS5 proxy connection) up, its reply awaited
  bool bGameDataMode = false;         // received bytes go to the game ring (set) or the SOCKS5 ring (clear)
  bool bReconnectAllowed = false;     // a lost connection starts the reconnect driver
  bool bReconnected = false;          // a reconnect was accepted during this run
  bool bHandInProgress = false;       // a hand is being played (watchdog, lobby query, close refusal)
  bool bTableClosed = false;          // the server closed the table and the notice was shown
  bool bLeaving = false;              // the player confirmed leaving through the exit dialog
  bool vSessionUp = false;            // connection watch: a loss of the socket starts a reconnect
  QString sLobbyTitle;                // lobby window title, looked up each time the lobby is needed
  std::array<uint8_t, 2> abyToken{};  // token bytes of the last received frame but message 29
  uint32_t nSessionId = 0;            // from bytes 268..271 of every accepted deal
  MessageFrame abyDispatchFrame;      // the frame dispatched last (kept after its handler returns)
  uint8_t byLastPlayRoundState = 0;   // byte 13 of the last play relay (message 6), for the all-wild rule
  int16_t nReconnectTries = 0;        // reconnect attempts since the driver started, 0..21
  int16_t nReconnectCountdown = 0;    // the driver's countdown before its first attempt
  // Advanced by every tear-down of the table: a procedure that waits (the
  // deal's flights, a message handler) compares it after the wait to learn
  // that the table it was showing is gone.
  uint32_t nTableGeneration = 0;
};
extern ConnectionState g_connectionState;

inline bool& g_bLoggedIn = g_connectionState.bLoggedIn;
inline bool& g_bLoginSent = g_connectionState.bLoginSent;
inline bool& g_bGameDataMode = g_connectionState.bGameDataMode;
inline bool& g_bReconnectAllowed = g_connectionState.bReconnectAllowed;
inline bool& g_bReconnected = g_connectionState.bReconnected;
inline bool& g_bHandInProgress = g_connectionState.bHandInProgress;
inline bool& g_bTableClosed = g_connectionState.bTableClosed;
inline bool& g_bLeaving = g_connectionState.bLeaving;
inline bool& g_vSessionUp = g_connectionState.vSessionUp;
inline QString& g_sLobbyTitle = g_connectionState.sLobbyTitle;
inline std::array<uint8_t, 2>& g_abyToken = g_connectionState.abyToken;
inline uint32_t& g_nSessionId = g_connectionState.nSessionId;
inline MessageFrame& g_abyDispatchFrame = g_connectionState.abyDispatchFrame;
inline uint8_t& g_byLastPlayRoundState = g_connectionState.byLastPlayRoundState;
inline int16_t& g_nReconnectTries = g_connectionState.nReconnectTries;
inline int16_t& g_nReconnectCountdown = g_connectionState.nReconnectCountdown;
inline uint32_t& g_nTableGeneration = g_connectionState.nTableGeneration;

}  // namespace shared
