#pragma once
// The SOCKS5 handshake on the game socket (RFC 1928, with the user name and
// password of RFC 1929): greeting, authentication when the proxy asks for
// it, CONNECT to the game server's IPv4 address, then the login frame on the
// same socket. Received bytes go to the proxy ring until the CONNECT reply
// is in (g_bGameDataMode clear).
#include <QByteArray>
#include <QString>

namespace startup {

// How long the proxy may take to accept the connection, to answer each
// request, and the name lookup of the game server to answer.
constexpr int kProxyConnectLimitMs = 10000;
constexpr int kProxyReplyLimitMs = 10000;
constexpr int kNameLookupLimitMs = 5000;

// The handshake's failures as the player reads them.
inline const QString kProxyRequestFailed = QStringLiteral("请求代理失败！");
inline const QString kProxyAuthFailed = QStringLiteral("代理服务器用户验证失败！");
inline const QString kProxyConnectFailed = QStringLiteral("通过代理连接主站失败！");

// Connects the game socket to the proxy and sends the greeting; returns once
// that is done, or once the connection failed, timed out or was superseded
// by a newer call made inside the wait (which then returns without sending).
// The handshake then runs on the socket's data and sends the login itself.
void ConnectViaProxy();

// Builds and sends the request of g_byProxyStep (1, 3 or 5) in one write and
// moves the step on (to 2, 4 or 6); any other step sends nothing.
void SendProxyRequest();

// Judges the reply in the proxy ring once its first two bytes are in and
// takes the next step; a successful CONNECT reply is first read whole and any
// bytes after it go to the receive ring. Called after each arrival.
void HandleProxyReply();

// Empties the proxy ring.
void ResetProxyRecv();

// Whether a handshake waits for a reply from the proxy.
bool ProxyReplyAwaited();

// The reply time limit: when the awaited reply is overdue on the host's
// clock, the handshake fails. Run by a single-shot timer after each request.
void CheckProxyReplyLimit();

// The socket failed or closed during the handshake: the failure of the step
// it was in. Nothing when no handshake runs.
void ProxyConnectionLost();

// A reply that does not fit the proxy ring: the failure of its step.
void ProxyReplyTooLong();

// Ends any handshake without a word: a call of ConnectViaProxy waiting for
// its connection returns without sending, replies are no longer read.
void CancelProxyHandshake();

// The proxy's IPv4 CONNECT request for a dotted IPv4 address and a port:
// 10 bytes (version, command, reserved, address type, address, port).
QByteArray BuildProxyConnectRequest(const QString& ipv4, int port);

}  // namespace startup
