#pragma once
// The SOCKS5 handshake on the game socket.

namespace startup {

// Connects to the proxy through the game socket and sends the greeting; the
// handshake then runs on the socket's data and sends the login itself.
void ConnectViaProxy();

// Reads the proxy's reply from the proxy ring and takes the next step of the
// handshake.
void HandleProxyReply();

}  // namespace startup
