#include "services/lobby_window.h"

#include "platform/lobby_link.h"
#include "shared/table_state.h"
#include "table_window/shared_utilities.h"

namespace services {

bool LobbyWindowExists() {
  // With a blank title the client never ends on account of the lobby.
  return table_window::LobbyTitleIsBlank() || platform::CurrentLobbyLink().Find(shared::g_sLobbyTitle);
}

void PostToLobby(uint32_t msg) {
  if (table_window::LobbyTitleIsBlank()) return;
  platform::LobbyLink& link = platform::CurrentLobbyLink();
  if (link.Find(shared::g_sLobbyTitle)) link.Post(msg, 0, 0);
}

}  // namespace services
