/*
 * Keeps every record the wrapped lobby server receives, in arrival order, through a handler set at
 * construction; Messages and Received only scan that list, which is never cleared.
 */
#include "support/fake_lobby.h"

namespace testsupport {

FakeLobby::FakeLobby(const QString& folder, const QString& title) : server(title, folder) {
  server.Received = [this](const platform::LobbyRecord& r) { records.push_back(r); };
}

std::vector<uint32_t> FakeLobby::Messages() const {
  std::vector<uint32_t> out;
  for (const auto& r : records) out.push_back(r.message);
  return out;
}

bool FakeLobby::Received(uint32_t message) const {
  for (const auto& r : records)
    if (r.message == message) return true;
  return false;
}

}  // namespace testsupport
