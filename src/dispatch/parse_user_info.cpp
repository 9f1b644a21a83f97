/*
 * Turns a user-information frame into a UserInfo record. Fields at fixed offsets are read with one
 * of three text decoders: Latin-1 for account and avatar code, mixed one-or-two-byte GBK for the
 * nickname, and two-byte GBK pairs for location, level title and tag. The voice number is then
 * drawn against g_abVoiceTaken and the voiceNo of every record in g_atUserInfo. The count of free
 * voices holds only when records are parsed into that table.
 */
#include "dispatch/parse_user_info.h"

#include <string>

#include "platform/host.h"
#include "shared/gbk.h"
#include "shared/messages.h"
#include "shared/table_state.h"

namespace dispatch {

using namespace shared;
namespace field = wire::user_info;

namespace {

constexpr int kVoices = 4;
const QString kDefaultDialect = QStringLiteral("0010");

QString SingleByteText(const MessageFrame& frame, size_t offset, size_t width) {
  return QString::fromLatin1(frame.Text(offset, width));
}

// One or two bytes a character; the zero test only where a character starts,
// and a lead byte in the field's last byte stands alone.
QString MixedText(const MessageFrame& frame, size_t offset, size_t width) {
  std::string bytes;
  for (size_t p = 0; p < width;) {
    const uint8_t b = frame[offset + p];
    if (b == 0) break;
    bytes.push_back(static_cast<char>(b));
    // A byte of 0x80 or more starts a two-byte character whose second byte is copied even if it is
    // 0; e.g. width 4 holding 41 B0 A1 00 keeps three bytes and stops at the 0.
    if (b >= 0x80 && p + 1 < width) {
      bytes.push_back(static_cast<char>(frame[offset + p + 1]));
      p += 2;
    } else {
      p += 1;
    }
  }
  return QString::fromStdString(GbkToUtf8(bytes));
}

// Two bytes a character; a pair whose first byte is 0 ends the text.
QString PairText(const MessageFrame& frame, size_t offset, size_t width) {
  std::string bytes;
  // An odd width leaves its last byte unread, and a zero second byte does not end the text.
  for (size_t p = 0; p + 1 < width; p += 2) {
    if (frame[offset + p] == 0) break;
    bytes.push_back(static_cast<char>(frame[offset + p]));
    bytes.push_back(static_cast<char>(frame[offset + p + 1]));
  }
  return QString::fromStdString(GbkToUtf8(bytes));
}

bool IsFree(int number) { return !g_abVoiceTaken[number]; }

void Take(UserInfo& record, int number) {
  record.voiceNo = QString::number(number);
  g_abVoiceTaken[number] = true;
}

// The cleared voiceNo makes this record count as one of those without a voice.
void DrawVoiceNumber(UserInfo& record) {
  record.voiceNo.clear();
  int c = 0;
  for (const UserInfo& u : g_atUserInfo)
    if (u.voiceNo.isEmpty()) ++c;
  auto& host = platform::CurrentHost();
  host.Randomize();
  // r is Rnd times c, truncated; with all four free, r + 1 is taken as is, e.g. Rnd 0.6 gives r 2
  // and voice 3.
  const int r = static_cast<int>(host.Rnd() * c);
  if (c == kVoices) {
    Take(record, r + 1);
  } else if (c >= 2) {
    // With two or three free, a non-zero r searches from 4 downward and r 0 searches from 1
    // upward, and the first free number is taken.
    for (int k = 0; k < kVoices; ++k) {
      const int number = r != 0 ? kVoices - k : k + 1;
      if (IsFree(number)) {
        Take(record, number);
        break;
      }
    }
  } else {
    for (int number = 1; number <= kVoices; ++number)
      if (IsFree(number)) Take(record, number);
  }
}

bool IsFourDigits(const QString& text) {
  if (text.size() != 4) return false;
  for (QChar ch : text)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  return true;
}

// A digit of the avatar code, or -1 for anything else.
int Digit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9') ? ch.unicode() - '0' : -1; }

}  // namespace

QString DialectFolder(const MessageFrame& frame) {
  // Read big-endian, unlike the little-endian amounts and counts; e.g. 37 becomes "0037".
  const uint32_t v = frame.U32BE(field::kDialectCode);
  if (v == 0) return kDefaultDialect;
  if (v < 1000) return QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0'));
  const QString text = SingleByteText(frame, field::kDialectText, field::kDialectTextWidth);
  return IsFourDigits(text) ? text : kDefaultDialect;
}

// Traces: "m7" gives 7 - 1 = 6; "w12" gives 11, which falls back to 0 and becomes 10; "w0" gives
// -1 + 10 = 9; "x5" gives 4, since only a leading 'w' moves the row.
int AvatarIndex(const QString& code, int goldTier) {
  int a = goldTier;
  if (code.size() == 2 || code.size() == 3) {
    const int d1 = Digit(code[1]);
    const int d2 = code.size() == 3 ? Digit(code[2]) : 0;
    if (d1 < 0 || d2 < 0) return 0;
    a = code.size() == 2 ? d1 - 1 : d1 * 10 + d2 - 1;
  }
  if (a >= 10) a = 0;
  // A one-character or long code starting with 'w' takes goldTier plus 10, e.g. "w" with tier 2
  // gives 12.
  if (!code.isEmpty() && code[0] == QLatin1Char('w')) a += 10;
  return a >= 0 && a <= 19 ? a : 0;
}

void ParseUserInfo(UserInfo& record, const MessageFrame& frame) {
  record.account = SingleByteText(frame, field::kAccount, field::kAccountWidth);
  record.nickname = MixedText(frame, field::kNickname, field::kNicknameWidth);
  record.avatarCode = SingleByteText(frame, field::kAvatarCode, field::kAvatarCodeWidth);
  // An empty code becomes "m1", which AvatarIndex turns into 0.
  if (record.avatarCode.isEmpty()) record.avatarCode = QStringLiteral("m1");
  record.sex = frame[field::kSex];
  record.location = PairText(frame, field::kLocation, field::kLocationWidth);
  record.points = frame.AmountLE(field::kPoints);
  record.credit = frame.AmountLE(field::kCredit);
  record.gold = frame.AmountLE(field::kGold);
  record.reservedAmount1 = frame.AmountLE(field::kReservedAmount1);
  // Reserved amounts 2 to 4 lie back to back, kAmountWidth apart.
  record.reservedAmount2 = frame.AmountLE(field::kReservedAmounts2to4);
  record.reservedAmount3 = frame.AmountLE(field::kReservedAmounts2to4 + field::kAmountWidth);
  record.reservedAmount4 = frame.AmountLE(field::kReservedAmounts2to4 + 2 * field::kAmountWidth);
  record.levelTitle = PairText(frame, field::kLevelTitle, field::kLevelTitleWidth);
  record.logins = frame.U32LE(field::kLogins);
  record.disconnects = frame.U32LE(field::kDisconnects);
  record.wins = frame.U32LE(field::kWins);
  record.losses = frame.U32LE(field::kLosses);
  record.nameTag = PairText(frame, field::kTag, field::kTagWidth);
  // Each parse draws again and marks the new number taken in g_abVoiceTaken; the number the record
  // held before stays marked there.
  DrawVoiceNumber(record);
  record.seatValue = frame.AmountLE(field::kUserSeatValue);
  record.dialectCode = DialectFolder(frame);
}

}  // namespace dispatch
