#pragma once
// The SOCKS5 handshake on the game socket.

namespace startup {

// Reads the proxy's reply from the proxy ring and takes the next step of the
// handshake.
void HandleProxyReply();

}  // namespace startup
