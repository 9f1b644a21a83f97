#pragma once
// The dialect code of the login frame, filled right before each send from
// the per-user dialect file "<account>_dialect.ini" next to the program
// (created as a copy of "dialect.ini" at an account's first login).
#include <QString>
#include <cstdint>

namespace startup {

constexpr int32_t kDefaultDialectCode = 10;  // 普通话

// Writes the dialect code big-endian into bytes 8..11 of g_abyLoginFrame.
// Every failure (inconsistent file, missing template, unwritable folder)
// shows its line in the system message area and sends 10.
void FillDialectCode();

// Whether an account can name a file of its own in the program folder: not
// empty, no leading dot (so not "." or ".."), no path separator, drive colon,
// control character or other invisible character. A refused account has no
// dialect file: its login sends 10 and says nothing.
bool AccountIsPlainFileName(const QString& account);

}  // namespace startup
