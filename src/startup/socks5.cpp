#include "startup/socks5.h"

namespace startup {

void HandleProxyReply() {}

}  // namespace startup
