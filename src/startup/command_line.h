#pragma once
// The lobby's command line: up to 15 "$"-terminated fields.
//   1 account          2 login key       3 server host     4 server port
//   5 room caption     6 connection mode (0 direct, 5 SOCKS5, other: none)
//   7 proxy host       8 proxy port      9 proxy user     10 proxy password
//  11 hosted mode (1)  12 lobby title   13 window caption 14 reserved
//  15 item parameter
// A line whose last character is not "$" is a spectator's: the text after
// the fifth "$" is a number kept as the own seat value.
#include <QString>

namespace startup {

struct CommandLineFields {
  bool empty = false;   // nothing on the line: the client was not started by the lobby
  int fieldsTaken = 0;  // 0..15
  QString location;     // field 5, the room caption
  QString loginKey;     // field 2; secret, only for building the login frame
};

// Parses the line (leading and trailing spaces removed) into the shared state:
// the own account, the endpoints, the connection mode, the proxy account, the
// hosted-mode flag, the lobby title, the caption, the item values and the
// spectator flag and value. A field that must be a number and is not, a port
// outside 1..65535 (a proxy port may be 0 unless the mode is 5), or a proxy
// user or password longer than 255 characters raises a run-time error.
CommandLineFields ParseCommandLine(const QString& line);

// The room caption's font size [pt] on the Location label: 10 on the reduced
// table, and 2 points less than that when the caption has more than 10
// characters. designedSize: the label's size before (12).
double LocationFontSize(const QString& caption, double designedSize, float scaleX);

}  // namespace startup
