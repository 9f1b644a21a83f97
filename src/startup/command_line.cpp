/*
 * Splits the lobby's command line into "$"-terminated fields and writes each one into the shared
 * state, returning only field 5 and the login key to the caller. Each pass cuts one field off the
 * front of the remaining text, so parsing stops at the first field without a closing "$". The
 * proxy port is held back until every field has been read, and is then checked against the
 * connection mode.
 */
#include "startup/command_line.h"

#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/shared_utilities.h"

namespace startup {

using namespace shared;

namespace {

constexpr int kFieldCount = 15;
constexpr int kMaxCredentialLength = 255;

int16_t ToInteger(const QString& text) { return CInt(CDbl(text.toStdString())); }

// The text's number is rounded before the range check. With zeroAllowed, "0" passes; without it,
// "0" raises. "65536" raises either way.
int32_t ToPort(const QString& text, bool zeroAllowed) {
  const double v = RoundHalfEven(CDbl(text.toStdString()));
  if (v > 65535 || v < (zeroAllowed ? 0 : 1))
    Raise(ErrorNumber::BadValueFromOutside, "port outside 1..65535");
  return static_cast<int32_t>(v);
}

// The length always fits the byte that is returned, because anything over 255 raises first: 255
// characters give 255, and 256 raise.
uint8_t CredentialLength(const QString& text) {
  if (text.size() > kMaxCredentialLength) Raise(ErrorNumber::Overflow, "proxy credential too long");
  return static_cast<uint8_t>(text.size());
}

void StoreField(int field, const QString& text, CommandLineFields& out, QString& proxyPortText) {
  switch (field) {
    case 1:
      g_atSeatHand[0].account = text;
      g_sItemAccount = text;
      break;
    case 2:
      out.loginKey = text;
      g_sItemLoginKey = text;
      break;
    case 3:
      g_tServerEndpoint.host = text;
      break;
    case 4:
      g_tServerEndpoint.port = ToPort(text, false);
      break;
    case 5:
      out.location = text;
      break;
    case 6:
      g_nConnectMode = ToInteger(text);
      break;
    case 7:
      g_tProxyEndpoint.host = text;
      break;
    case 8:
      proxyPortText = text;
      break;  // checked once the mode is known
    case 9:
      g_tProxyCredentials.user = text;
      g_tProxyCredentials.userLength = CredentialLength(text);
      break;
    case 10:
      g_tProxyCredentials.password = text;
      g_tProxyCredentials.passwordLength = CredentialLength(text);
      break;
    case 11:
      // Hosted mode is on only when the value is exactly 1; any other value turns it off.
      g_bHostedMode = Val(text.toStdString()) == 1;
      break;
    case 12:
      g_sLobbyTitle = text;
      break;
    case 13:
      g_sHostedCaption = text;
      break;
    case 14:
      g_nReserved14 = ToInteger(text);
      break;
    case 15:
      g_nItemParam = ToInteger(text);
      break;
  }
}

}  // namespace

CommandLineFields ParseCommandLine(const QString& line) {
  CommandLineFields out;
  QString rest = table_window::TrimSpaces(line);
  if (rest.isEmpty()) {
    out.empty = true;
    return out;
  }
  // For "a$b$c$d$e$3.5" the line is a spectator's. Fields 1 to 5 are taken and the remainder "3.5"
  // becomes seat value 3.5. The loop then finds no "$" and stops with fieldsTaken 5.
  g_bSpectator = !rest.endsWith(QLatin1Char('$'));
  QString proxyPortText;
  for (int field = 1; field <= kFieldCount; ++field) {
    const qsizetype end = rest.indexOf(QLatin1Char('$'));
    if (end < 0) break;
    StoreField(field, rest.left(end), out, proxyPortText);
    rest = rest.mid(end + 1);
    out.fieldsTaken = field;
    if (field == 5 && g_bSpectator) g_atUserInfo[0].seatValue = CDbl(rest.toStdString());
  }
  // With fewer than 8 fields the proxy port keeps its earlier value, and only mode 5 is refused.
  if (out.fieldsTaken >= 8)
    g_tProxyEndpoint.port = ToPort(proxyPortText, g_nConnectMode != 5);
  else if (g_nConnectMode == 5)
    Raise(ErrorNumber::BadValueFromOutside, "SOCKS5 without a proxy port");
  return out;
}

// With scaleX 0.8 and a 12-character caption the size is 10 - 2 = 8. With scaleX 1, designed size
// 12 and 5 characters it is 12.
double LocationFontSize(const QString& caption, double designedSize, float scaleX) {
  double size = scaleX < 1.0f ? 10 : designedSize;
  if (caption.size() > 10) size -= 2;
  return size;
}

}  // namespace startup
