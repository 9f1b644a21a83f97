#include "startup/socks5.h"

#include <QStringList>
#include <QTimer>
#include <initializer_list>
#include <memory>

#include "platform/guard.h"
#include "platform/host.h"
#include "platform/name_lookup.h"
#include "platform/wait.h"
#include "platform/winsock.h"
#include "services/lobby_window.h"
#include "services/net_rings.h"
#include "shared/frame_bytes.h"
#include "shared/gbk.h"
#include "shared/table_state.h"
#include "startup/dialect_fill.h"
#include "startup/logging.h"
#include "startup/receive_ring.h"
#include "startup/reconnect.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace startup {

using namespace shared;
using table_window::MainForm;

namespace {

// The handshake's steps: odd ones send, even ones await the reply.
constexpr uint8_t kStepIdle = 0, kStepGreeting = 1, kStepAwaitMethod = 2, kStepAuth = 3, kStepAwaitAuth = 4,
                  kStepConnect = 5, kStepAwaitConnect = 6;

// RFC 1928 and 1929 bytes.
constexpr uint8_t kSocksVersion = 5;
constexpr uint8_t kMethodNone = 0;
constexpr uint8_t kMethodUserPassword = 2;
constexpr uint8_t kAuthVersion = 1;
constexpr uint8_t kAuthSucceeded = 0;
constexpr uint8_t kCommandConnect = 1;
constexpr uint8_t kReserved = 0;
constexpr uint8_t kAddressIPv4 = 1;
constexpr uint8_t kAddressDomain = 3;
constexpr uint8_t kAddressIPv6 = 4;
constexpr uint8_t kReplySucceeded = 0;
// A CONNECT reply: version, reply, reserved, address type, address, port.
constexpr int kReplyTypeOffset = 3;
constexpr int kReplyDomainLengthOffset = 4;
constexpr int kReplyIPv4Length = 10;
constexpr int kReplyIPv6Length = 22;
constexpr int kReplyDomainFixedLength = 7;  // + the name's length

const QString kProxyConnected = QStringLiteral("连接代理服务器成功！");

// Each call of ConnectViaProxy is one attempt; a newer one (or a cancel)
// supersedes the older, which then sends nothing more.
uint32_t g_proxyAttempt = 0;
uint32_t g_replyRequestedAt = 0;  // host tick count when the awaited request went out

platform::Winsock& Socket() { return *MainForm->Winsock1; }

int ProxyFill() { return (g_vProxyRecvWrite - g_nProxyRecvRead + kProxyRingSize) % kProxyRingSize; }
uint8_t ProxyByte(int i) { return g_abyProxyRecv[(g_nProxyRecvRead + i) % kProxyRingSize]; }

// One byte per character in the code page; a double-byte character gives 0.
QByteArray CodePageBytes(const QString& text) {
  QByteArray bytes;
  for (const QChar c : text) {
    const std::string code = Utf8ToGbk(QString(c).toStdString());
    bytes.append(code.size() == 1 ? code[0] : '\0');
  }
  return bytes;
}

QByteArray Bytes(std::initializer_list<uint8_t> values) {
  QByteArray out;
  for (const uint8_t v : values) out.append(static_cast<char>(v));
  return out;
}

// Two methods offered: none, and user name with password.
QByteArray Greeting() { return Bytes({kSocksVersion, 2, kMethodNone, kMethodUserPassword}); }

QByteArray UserPassword() {
  const ProxyCredentials& c = g_tProxyCredentials;
  QByteArray request;
  request.append(static_cast<char>(kAuthVersion));
  request.append(static_cast<char>(c.userLength));
  request.append(CodePageBytes(c.user));
  request.append(static_cast<char>(c.passwordLength));
  request.append(CodePageBytes(c.password));
  return request;
}

// A dotted address of four parts 0..255 (anything else is a name).
bool IsDottedIPv4(const QString& host) {
  const QStringList parts = host.split(QLatin1Char('.'));
  if (parts.size() != 4) return false;
  for (const QString& p : parts) {
    bool ok = false;
    const int v = p.toInt(&ok);
    if (!ok || v < 0 || v > 255 || p.isEmpty()) return false;
  }
  return true;
}

// The game server as an IPv4 address: a name is looked up, without blocking
// and within a time limit. Empty when it has none, or when the attempt was
// superseded meanwhile.
QString ServerIPv4(uint32_t attempt) {
  const QString host = g_tServerEndpoint.host;
  if (IsDottedIPv4(host)) return host;
  auto answer = std::make_shared<QStringList>();
  auto answered = std::make_shared<bool>(false);
  platform::CurrentNameLookup().LookupIPv4(host, [answer, answered](const QStringList& addresses) {
    *answer = addresses;
    *answered = true;
  });
  platform::WaitUntil([&] { return *answered || attempt != g_proxyAttempt; }, kNameLookupLimitMs);
  if (attempt != g_proxyAttempt || answer->isEmpty()) return QString();
  return answer->first();
}

// Times the reply to the request just sent.
void StartReplyClock() {
  g_replyRequestedAt = platform::CurrentHost().TickCount();
  const uint32_t attempt = g_proxyAttempt;
  QTimer::singleShot(kProxyReplyLimitMs + 1, MainForm, [attempt] {
    platform::RunGuarded("ProxyReplyLimit", [attempt] {
      if (attempt == g_proxyAttempt) CheckProxyReplyLimit();
    });
  });
}

// The failure text of the step the handshake is in.
QString FailureText(uint8_t step) {
  if (step <= kStepAwaitMethod) return kProxyRequestFailed;
  if (step <= kStepAwaitAuth) return kProxyAuthFailed;
  return kProxyConnectFailed;
}

// The failure road: final for this attempt before anything else (bytes or a
// close arriving during the message box find no handshake), then the box,
// then the socket closed unless a newer attempt owns it by then. No box
// while the reconnect driver runs: the failure is one of its attempts, and
// its give-up notice speaks for them all.
void FailProxy(const QString& text) {
  const uint32_t attempt = ++g_proxyAttempt;
  g_byProxyStep = kStepIdle;
  g_bLoginSent = false;
  qCInfo(lcStartup, "SOCKS5 handshake failed: %s", qUtf8Printable(text));
  if (!ReconnectDriverRunning()) {
    qCInfo(lcStartup, "SOCKS5 failure shown in a message box");
    platform::CurrentHost().MsgBox(text, platform::vbOKOnly, table_window::ProgramTitle());
  }
  if (attempt == g_proxyAttempt) Socket().Close();
}

void Succeed(int replyLength) {
  const int fill = ProxyFill();
  QByteArray after;
  for (int i = replyLength; i < fill; ++i) after.append(static_cast<char>(ProxyByte(i)));
  ResetProxyRecv();
  g_bGameDataMode = true;
  qCInfo(lcStartup, "SOCKS5 CONNECT succeeded");
  // Bytes after the reply are the game's.
  if (!after.isEmpty()) AppendReceivedBytes(after);
  services::PostToLobby(services::LobbyTableConnected);
  table_window::SetSystemMessageLine(0, kProxyConnected);
  FillDialectCode();
  Socket().SendData(FrameBytes(g_abyLoginFrame));
  MainForm->TimerBong.SetEnabled(true);
}

// The length of a successful CONNECT reply by its address type; 0 while it
// cannot be told yet, -1 for an address type outside the protocol.
int ConnectReplyLength() {
  const int fill = ProxyFill();
  if (fill <= kReplyTypeOffset) return 0;
  switch (ProxyByte(kReplyTypeOffset)) {
    case kAddressIPv4:
      return kReplyIPv4Length;
    case kAddressIPv6:
      return kReplyIPv6Length;
    case kAddressDomain:
      if (fill <= kReplyDomainLengthOffset) return 0;
      return kReplyDomainFixedLength + ProxyByte(kReplyDomainLengthOffset);
    default:
      return -1;
  }
}

void NextRequest(uint8_t step) {
  g_byProxyStep = step;
  SendProxyRequest();
}

}  // namespace

QByteArray BuildProxyConnectRequest(const QString& ipv4, int port) {
  QByteArray request = Bytes({kSocksVersion, kCommandConnect, kReserved, kAddressIPv4});
  const QStringList parts = ipv4.split(QLatin1Char('.'));
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    const int v = i < parts.size() ? parts[i].toInt(&ok) : 0;
    request.append(static_cast<char>(ok && v >= 0 && v <= 255 ? v : 0));
  }
  request.append(static_cast<char>(port / 256));
  request.append(static_cast<char>(port % 256));
  return request;
}

void ResetProxyRecv() { g_vProxyRecvWrite = g_nProxyRecvRead = 0; }

bool ProxyReplyAwaited() {
  return !g_bGameDataMode && (g_byProxyStep == kStepAwaitMethod || g_byProxyStep == kStepAwaitAuth ||
                              g_byProxyStep == kStepAwaitConnect);
}

void ConnectViaProxy() {
  const uint32_t attempt = ++g_proxyAttempt;
  services::ResetNetRings();
  g_bGameDataMode = false;
  g_byProxyStep = kStepIdle;
  platform::Winsock& socket = Socket();
  // A socket still open (a lobby order while connected) would never connect anew.
  if (socket.State() != platform::Winsock::sckClosed) socket.Close();
  socket.Connect(g_tProxyEndpoint.host, g_tProxyEndpoint.port);
  const bool settled = platform::WaitUntil(
      [&] {
        const int state = socket.State();
        return attempt != g_proxyAttempt || state == platform::Winsock::sckConnected ||
               state == platform::Winsock::sckClosed || state == platform::Winsock::sckClosing ||
               state == platform::Winsock::sckError;
      },
      kProxyConnectLimitMs);
  if (attempt != g_proxyAttempt) return;  // a newer attempt or a leave took over
  if (!settled || socket.State() != platform::Winsock::sckConnected) return FailProxy(kProxyRequestFailed);
  g_bLoginSent = true;
  ResetProxyRecv();
  NextRequest(kStepGreeting);
  g_vSessionUp = true;
  g_vWatchTicks = 0;
}

void SendProxyRequest() {
  QByteArray request;
  switch (g_byProxyStep) {
    case kStepGreeting:
      request = Greeting();
      break;
    case kStepAuth:
      request = UserPassword();
      break;
    case kStepConnect: {
      const uint32_t attempt = g_proxyAttempt;
      const QString address = ServerIPv4(attempt);
      if (attempt != g_proxyAttempt) return;
      if (address.isEmpty()) return FailProxy(kProxyConnectFailed);
      request = BuildProxyConnectRequest(address, g_tServerEndpoint.port);
      break;
    }
    default:
      return;
  }
  if (Socket().State() != platform::Winsock::sckConnected) return FailProxy(FailureText(g_byProxyStep));
  ++g_byProxyStep;
  ResetProxyRecv();
  StartReplyClock();
  // One write a step: some proxies read one message per receive.
  Socket().SendData(request);
}

void HandleProxyReply() {
  if (!ProxyReplyAwaited() || ProxyFill() < 2) return;
  const uint8_t first = ProxyByte(0), second = ProxyByte(1);
  switch (g_byProxyStep) {
    case kStepAwaitMethod:
      if (first == kSocksVersion && second == kMethodUserPassword) return NextRequest(kStepAuth);
      if (first == kSocksVersion && second == kMethodNone) return NextRequest(kStepConnect);
      return FailProxy(kProxyRequestFailed);
    case kStepAwaitAuth:
      if (first == kAuthVersion && second == kAuthSucceeded) return NextRequest(kStepConnect);
      return FailProxy(kProxyAuthFailed);
    case kStepAwaitConnect: {
      if (first != kSocksVersion || second != kReplySucceeded) return FailProxy(kProxyConnectFailed);
      const int length = ConnectReplyLength();
      if (length < 0) return FailProxy(kProxyConnectFailed);
      if (length == 0 || ProxyFill() < length) return;  // the rest of the reply is on its way
      return Succeed(length);
    }
    default:
      return;
  }
}

void CheckProxyReplyLimit() {
  if (!ProxyReplyAwaited()) return;
  if (platform::CurrentHost().TickCount() - g_replyRequestedAt < static_cast<uint32_t>(kProxyReplyLimitMs))
    return;
  FailProxy(FailureText(g_byProxyStep));
}

void ProxyConnectionLost() {
  if (ProxyReplyAwaited()) FailProxy(FailureText(g_byProxyStep));
}

void ProxyReplyTooLong() {
  if (ProxyReplyAwaited()) FailProxy(FailureText(g_byProxyStep));
}

void CancelProxyHandshake() {
  ++g_proxyAttempt;
  if (!g_bGameDataMode) g_byProxyStep = kStepIdle;
}

}  // namespace startup
