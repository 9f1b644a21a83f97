/*
 * Records each lookup, post and system command as an event aimed at the title of the last Find,
 * and feeds lobby messages to the installed window procedure one at a time through a queue, so
 * that a message arriving during a delivery waits its turn.
 */
#include "support/fake_lobby_link.h"

#include "platform/guard.h"

namespace testsupport {

bool FakeLobbyLink::Find(const QString& title) {
  events.push_back({Kind::Find, title, {}});
  // The title is kept even when no such window exists, so Post and SendSysCommand fail until a
  // Find names a title in windows.
  m_found = title;
  return windows.contains(title);
}

bool FakeLobbyLink::Post(uint32_t message, int32_t wParam, int32_t lParam) {
  if (!windows.contains(m_found)) return false;
  events.push_back({Kind::Post, m_found, {message, wParam, lParam}});
  return true;
}

bool FakeLobbyLink::SendSysCommand(int32_t command) {
  if (!windows.contains(m_found)) return false;
  events.push_back({Kind::SysCommand, m_found, {platform::WM_SYSCOMMAND, command, 0}});
  if (onSysCommand) onSysCommand(command);
  return true;
}

void FakeLobbyLink::Deliver(uint32_t message, int32_t wParam, int32_t lParam) {
  if (!WindowProc) return;
  m_waiting.push_back({message, wParam, lParam});
  // A nested call only queues its message; the outer call's loop below delivers it.
  if (m_delivering) return;  // as the real link: after the running one returns
  m_delivering = true;
  while (!m_waiting.empty()) {
    const platform::LobbyRecord r = m_waiting.front();
    m_waiting.pop_front();
    // The procedure is checked again before each message, because an earlier call may have removed
    // it.
    if (WindowProc) platform::RunGuarded("WindowProc", [&] { WindowProc(r.message, r.wParam, r.lParam); });
  }
  m_delivering = false;
}

std::vector<platform::LobbyRecord> FakeLobbyLink::Posts() const {
  std::vector<platform::LobbyRecord> out;
  for (const Event& e : events)
    if (e.kind == Kind::Post) out.push_back(e.record);
  return out;
}

std::vector<int32_t> FakeLobbyLink::SysCommands() const {
  std::vector<int32_t> out;
  for (const Event& e : events)
    if (e.kind == Kind::SysCommand) out.push_back(e.record.wParam);
  return out;
}

}  // namespace testsupport
