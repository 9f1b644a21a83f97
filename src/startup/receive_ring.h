#pragma once
// The socket's arrival event feeds the receive ring (game mode) or the
// proxy's small ring (during a SOCKS5 handshake).
#include <QByteArray>

namespace startup {

// Appends received bytes to the ring of the current mode. A ring that
// overflows ends the program through the failure path.
void AppendReceivedBytes(const QByteArray& bytes);

}  // namespace startup
