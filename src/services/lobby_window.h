#pragma once
// The messages between the table client and the lobby window, and posting
// them: every subsystem tells the lobby what the table does.
#include <cstdint>

namespace services {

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

}  // namespace services
