/*
 * Encodes and decodes the link's fixed 12-byte records, derives the socket name and path from the
 * lobby title, and keeps the process's one LobbyLink pointer, which CurrentLobbyLink raises
 * ObjectMissing on until SetLobbyLink installs one.
 */
#include "platform/lobby_link.h"

#include <QCryptographicHash>

#include "platform/runtime_folder.h"
#include "shared/run_time_error.h"

namespace platform {

namespace {
LobbyLink* g_lobbyLink = nullptr;

void PutLE32(QByteArray& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// Byte 3 is shifted in first and byte 0 last, so the bytes 01 00 00 00 read as 1.
uint32_t GetLE32(const QByteArray& in, int offset) {
  uint32_t v = 0;
  // The cast to uint8_t keeps a byte such as 0xFF from sign-extending through char and setting the
  // high bits of v.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(in[offset + i]);
  return v;
}
}  // namespace

QByteArray EncodeLobbyRecord(const LobbyRecord& record) {
  QByteArray out;
  out.reserve(kLobbyRecordSize);
  PutLE32(out, record.message);
  PutLE32(out, static_cast<uint32_t>(record.wParam));
  PutLE32(out, static_cast<uint32_t>(record.lParam));
  return out;
}

std::vector<LobbyRecord> TakeLobbyRecords(QByteArray& buffer) {
  std::vector<LobbyRecord> records;
  int offset = 0;
  // A partial record stays in buffer for the next read: with 30 bytes, two records are taken and
  // the last 6 bytes remain.
  while (buffer.size() - offset >= kLobbyRecordSize) {
    records.push_back({GetLE32(buffer, offset), static_cast<int32_t>(GetLE32(buffer, offset + 4)),
                       static_cast<int32_t>(GetLE32(buffer, offset + 8))});
    offset += kLobbyRecordSize;
  }
  buffer.remove(0, offset);
  return records;
}

QString LobbySocketName(const QString& title) {
  const QByteArray hash = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex();
  return QStringLiteral("tableclient-lobby-") + QString::fromLatin1(hash.left(16));
}

QString LobbySocketPath(const QString& title, const QString& folder) {
  // An empty folder means the runtime folder, so both ends meet at one path when they pass the
  // same title and folder.
  return (folder.isEmpty() ? RuntimeFolder() : folder) + QLatin1Char('/') + LobbySocketName(title);
}

LobbyLink& CurrentLobbyLink() {
  if (!g_lobbyLink) shared::Raise(shared::ErrorNumber::ObjectMissing, "no lobby link installed");
  return *g_lobbyLink;
}

void SetLobbyLink(LobbyLink* link) { g_lobbyLink = link; }

}  // namespace platform
