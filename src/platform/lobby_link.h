#pragma once
// The link between the table client and the lobby window. The lobby listens
// on a local socket named after its window title; both sides exchange 12-byte
// records (message, wParam, lParam; each a little-endian 32-bit integer) over
// one connection that the client opens.
//   "the lobby window exists" = that connection is open or can be opened.
//   Restore and minimise are system commands (0x0112, 0xF120 / 0xF020, 0),
//   sent synchronously: the lobby answers (0x0112, same wParam, 1) when done.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

constexpr uint32_t WM_SYSCOMMAND = 0x0112;
constexpr int32_t SC_RESTORE = 0xF120;
constexpr int32_t SC_MINIMIZE = 0xF020;
constexpr int kLobbyRecordSize = 12;
constexpr int kSysCommandAnswerWaitMs = 1000;

struct LobbyRecord {
  uint32_t message = 0;
  int32_t wParam = 0;
  int32_t lParam = 0;
  bool operator==(const LobbyRecord&) const = default;
};

QByteArray EncodeLobbyRecord(const LobbyRecord& record);
// Cuts complete records from the front of buffer (which keeps the rest).
std::vector<LobbyRecord> TakeLobbyRecords(QByteArray& buffer);

// "tableclient-lobby-" + the first 16 hex digits of SHA-256(title in UTF-8).
QString LobbySocketName(const QString& title);
// The socket's path in folder (by default the user's runtime folder).
QString LobbySocketPath(const QString& title, const QString& folder = QString());

class LobbyLink {
 public:
  virtual ~LobbyLink() = default;

  // FindWindow: whether a lobby window with this exact title exists. Keeps
  // the connection to it for the calls below.
  virtual bool Find(const QString& title) = 0;
  // PostMessage to the lobby last found; false when it is gone.
  virtual bool Post(uint32_t message, int32_t wParam, int32_t lParam) = 0;
  // SendMessage(WM_SYSCOMMAND, command): returns once the lobby has carried
  // it out (or after the answer wait); false when the lobby is gone.
  virtual bool SendSysCommand(int32_t command) = 0;
  // Sends what is still buffered (before the program ends).
  virtual void Flush() = 0;

  // The client's window procedure for the lobby's messages; records that
  // arrive before it is installed are dropped.
  std::function<void(uint32_t message, int32_t wParam, int32_t lParam)> WindowProc;
};

// The lobby link of this process. Install one before any procedure runs.
LobbyLink& CurrentLobbyLink();
void SetLobbyLink(LobbyLink* link);

}  // namespace platform
