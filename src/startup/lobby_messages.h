#pragma once
// The messages between the table client and the lobby window.
#include <cstdint>

namespace startup {

// Client to lobby.
constexpr uint32_t LobbyTableNotConnected = 0x16;
constexpr uint32_t LobbyTableConnected = 0x303;
constexpr uint32_t LobbyHandStarted = 0x467;
constexpr uint32_t LobbyReplyInHand = 0x465;
constexpr uint32_t LobbyReplyLoggingIn = 0x466;
constexpr uint32_t LobbyReplyLeft = 0x400;

// Lobby to client.
constexpr uint32_t LobbyQueryState = 0x465;
constexpr uint32_t LobbyCloseRequest = 0x303;
constexpr uint32_t LobbyLeaveOrder = 0x400;
constexpr uint32_t LobbyConnectNow = 0x16;

// Posts msg to the lobby window found by g_sLobbyTitle (both parameters 0);
// nothing when there is none or the title is blank. Never ends the program.
void PostToLobby(uint32_t msg);
// Whether the lobby window with g_sLobbyTitle exists; a blank title (hosted
// mode without one) counts as found, so the client never ends for its lack.
bool LobbyWindowExists();

// The table window's procedure for the lobby's messages; 0 for the four
// lobby messages, which are handled here; every other message is ignored
// (nothing else reaches the table window this way).
int32_t MainWndProc(uint32_t msg, int32_t wParam, int32_t lParam);
// Makes MainWndProc receive the lobby's messages (the last start-up step).
void InstallMainWndProc();

}  // namespace startup
