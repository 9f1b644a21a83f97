#pragma once
// The two-line system message area under the table: Sysmsg(0) above,
// Sysmsg(1) below, one line each. Chat, system texts and the item plug-in's
// notices all add their lines here.
#include <QString>

namespace chat {

// A new line takes the lower list once the upper one holds a line; a full
// area moves its lower line up first.
void AddSystemMessageLine(const QString& line);

}  // namespace chat
