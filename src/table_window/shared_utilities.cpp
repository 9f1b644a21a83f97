/*
 * Holds small helpers the table window shares: trimming and padding text, writing amounts,
 * wrapping text into a list box by display columns, sending restore or minimise to the lobby
 * window, finding the smallest seat wealth multiplier, and writing the countdown clock and system
 * message lines on MainForm. Only the lobby commands reach another window, and they end the
 * program when the lobby can't be found or won't take the command.
 */
#include "table_window/shared_utilities.h"

#include <algorithm>
#include <cmath>

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/lobby_link.h"
#include "shared/gbk.h"
#include "shared/table_state.h"
#include "shared/vb_number.h"
#include "table_window/main_form.h"

namespace table_window {

namespace {

void SendLobbyCommand(int32_t command) {
  // A blank title skips the lookup entirely, so the program keeps running.
  if (LobbyTitleIsBlank()) return;
  platform::LobbyLink& link = platform::CurrentLobbyLink();
  // The lobby being gone is the signal for the table client to quit.
  if (!link.Find(shared::g_sLobbyTitle) || !link.SendSysCommand(command))
    platform::EndProgram(platform::ExitStatus::Failed);
}

}  // namespace

QString TrimSpaces(const QString& s) {
  // Only U+0020 is stripped. For a string of spaces only, b meets e and the result is empty.
  qsizetype b = 0, e = s.size();
  while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
  while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
  return s.mid(b, e - b);
}

bool LobbyTitleIsBlank() { return TrimSpaces(shared::g_sLobbyTitle).isEmpty(); }

void RestoreLobbyWindow() { SendLobbyCommand(platform::SC_RESTORE); }
void MinimizeLobbyWindow() { SendLobbyCommand(platform::SC_MINIMIZE); }

void AddWrappedTextToList(platform::ListBox& list, const QString& text, int16_t width) {
  const qsizetype nul = text.indexOf(QChar(0));
  const qsizetype n = nul >= 0 ? nul : text.size();  // characters before the first NUL
  // Empty text, or text that starts with NUL, adds no line.
  if (n == 0) return;
  int c = 0;
  // s is the 1-based start of the line not yet added. c counts the display columns read since the
  // last break.
  qsizetype s = 1;  // positions count from 1
  for (qsizetype i = 1; i <= n; ++i) {
    if (i == n || c >= width) {
      if (s == 1) {
        list.AddItem(text.mid(0, i));
        s = i + 1;
      } else if (i == n) {
        list.AddItem(QLatin1Char(' ') + text.mid(s - 1, n - s + 1));
      } else {
        list.AddItem(QLatin1Char(' ') + text.mid(s - 1, i - s));
        s = i;
      }
      c = 0;
    }
    // A character that takes two bytes in GBK counts as two columns.
    c += IsSingleByteChar(text.mid(i - 1, 1)) ? 1 : 2;
  }
}

// An empty s converts to zero bytes and so counts as single-byte.
bool IsSingleByteChar(const QString& s) { return shared::Utf8ToGbk(s.left(1).toStdString()).size() <= 1; }

QString PadLeftSpaces(const QString& text, int16_t width) {
  // Text already at or beyond width comes back unchanged, never cut. For example, "42" with width
  // 5 becomes "   42".
  const qsizetype pad = std::max<qsizetype>(0, width - text.size());
  return QString(pad, QLatin1Char(' ')) + text;
}

QString AmountText(double amount) {
  // For example, 2.5 gives "2.5", while 1200.0 passes on and gives "1200".
  if (std::floor(amount) != amount) return QString::number(amount, 'g', 15);
  // Below 10^15 a long long holds it exactly (and -0 reads 0).
  if (std::fabs(amount) < 1e15) return QString::number(static_cast<long long>(amount));
  return QString::number(amount, 'f', 0);
}

int32_t GetTableWealthMultiplier() {
  int32_t best = 0;
  for (const int32_t v : shared::g_anSeatWealth)
    if (v > 0 && (best == 0 || v < best)) best = v;
  return best;
}

void ShowClockCountdown(int seconds, uint32_t colour) {
  // MainForm must exist; it is dereferenced without a check.
  auto& f = *MainForm;
  f.Number.SetCaption(QString::number(seconds));
  f.Number.SetForeColor(colour);
  f.Number.SetVisible(true);
  f.Time_Img.SetVisible(true);
  f.Time_Img.ZOrder(0);
  // The label is raised after the clock picture, so it ends up in front of it.
  f.Number.ZOrder(0);
}

void SetSystemMessageLine(int line, const QString& text) {
  auto& list = MainForm->Sysmsg[line];
  // Clearing first replaces whatever the line showed before.
  list.Clear();
  list.AddItem(text);
}

}  // namespace table_window
