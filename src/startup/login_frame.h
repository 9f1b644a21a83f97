#pragma once
// The login frame (message 18), kept in g_abyLoginFrame for the whole run:
//   offset  width  meaning
//   3       1      18 (28 once a reconnect turned it into its request)
//   8       4      dialect code, big-endian, filled right before each send
//   14      1      1, the login flag
//   16      ..     the account, one byte per character
//   32      ..     the login key, one byte per character (a longer account
//                  runs on into 32.. and is overwritten by the key)
#include <QString>

namespace startup {

// Builds g_abyLoginFrame from the account and the login key. A character
// with a two-byte code, or one that would land beyond byte 271, raises a
// run-time error.
void BuildLoginFrame(const QString& account, const QString& loginKey);

}  // namespace startup
