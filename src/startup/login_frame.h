#pragma once
// The login frame (message 18, layout in shared/client_messages.h), kept in
// g_abyLoginFrame for the whole run.
#include <QString>

namespace startup {

// Builds g_abyLoginFrame from the account and the login key. A character
// with a two-byte code, or one that would land beyond byte 271, raises a
// run-time error.
void BuildLoginFrame(const QString& account, const QString& loginKey);

}  // namespace startup
