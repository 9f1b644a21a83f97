#include "startup/socks5.h"

namespace startup {

void ConnectViaProxy() {}

void HandleProxyReply() {}

}  // namespace startup
