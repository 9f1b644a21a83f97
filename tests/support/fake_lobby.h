#pragma once
// The lobby for end-to-end tests: listens on the lobby link in a folder of the
// test's choosing, records every record the client sends, answers restore and
// minimise, and sends lobby messages.
#include <vector>

#include "platform/lobby_server.h"

namespace testsupport {

class FakeLobby {
 public:
  explicit FakeLobby(const QString& folder, const QString& title = QStringLiteral("蔚可山庄"));
  bool Listen() { return server.Listen(); }
  bool Send(uint32_t message, int32_t wParam = 0, int32_t lParam = 0) {
    return server.Send({message, wParam, lParam});
  }
  // Messages received, in order (system commands included).
  std::vector<uint32_t> Messages() const;
  bool Received(uint32_t message) const;

  platform::LobbyServer server;
  std::vector<platform::LobbyRecord> records;
};

}  // namespace testsupport
