#pragma once
// Small procedures many parts of the client share. None keeps state; none
// catches errors (a failure goes to the caller's guard).
#include <QString>
#include <cstdint>

namespace platform {
class ListBox;
}

namespace table_window {

// s without the spaces at either end; tabs and line breaks stay, as the
// run time's Trim left them.
QString TrimSpaces(const QString& s);
// Whether g_sLobbyTitle is blank (nothing but spaces): then the client never
// looks the lobby up and never ends on account of it.
bool LobbyTitleIsBlank();
// Restore or minimise the lobby window found by g_sLobbyTitle; the program
// ends at once when no window has that title. A blank title: nothing at all.
void RestoreLobbyWindow();
void MinimizeLobbyWindow();

// Adds text to list as lines of at most width display columns (a double-byte
// character takes two); characters after the first NUL are ignored; lines
// after the first start with one space.
void AddWrappedTextToList(platform::ListBox& list, const QString& text, int16_t width);
// Whether the first character of s is one byte in the GBK code page (a
// character the code page lacks becomes "?" and counts as one byte).
bool IsSingleByteChar(const QString& s);
// text with spaces put in front up to width characters.
QString PadLeftSpaces(const QString& text, int16_t width);
// An amount (coins, points, credit) as the table writes it: a whole value in
// plain digits without a decimal point, any other value with up to 15
// significant digits.
QString AmountText(double amount);
// The smallest wealth multiplier above 0 among the four seats; 0 when none.
int32_t GetTableWealthMultiplier();
// The table's countdown clock Time_Img with its label Number showing seconds
// in colour (0x00BBGGRR), both shown where they stand, the label in front.
void ShowClockCountdown(int seconds, uint32_t colour);
// Line [0-1] of the two-line system message area Sysmsg holds text as its
// one item.
void SetSystemMessageLine(int line, const QString& text);

}  // namespace table_window
