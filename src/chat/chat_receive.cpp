/*
 * Displays incoming chat frames. ShowChatMessage dispatches on the frame. A dialect frame stores
 * that seat's voice folder. Seat bit 0 is system text for the history and the system line. Any
 * other frame is composed as public or private, filtered, and logged. A quick phrase's text is
 * looked up in the receiver's own Huifu lists, then shown in a bubble and voiced. Lines from other
 * seats start the chat blink.
 */
#include "chat/chat_receive.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "chat/phrase_window.h"
#include "chat/speak_box.h"
#include "chat/system_message.h"
#include "chat/talk_window.h"
#include "chat/word_filter.h"
#include "shared/messages.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/sound_playback.h"

namespace chat {

using namespace shared;
namespace field = wire::chat;

namespace {

// The system message area takes only the first 45 characters of a line.
constexpr int kLineAreaCharacters = 45;
constexpr int kBubblePeak = 210;
constexpr int kBubbleFadeIn = 8;
constexpr int kBubbleFadeOut = 4;
// The hold is counted in accumulator units, not in ms. At 8 per step, fade-out begins once the
// accumulator passes 210+2000, at step 277. Falling by 4 from 210, the bubble is hidden after 53
// more steps.
constexpr int kBubbleHold = 2000;
constexpr int16_t kBlinkSteps = 8;

int SeatOf(uint8_t seatBit) { return RelativeSeat(seatBit, g_atSeatHand[0].seatBit); }

// A code above kMaxDialectCode leaves the seat's dialect unchanged.
void ShowDialect(const MessageFrame& frame) {
  const int seat = SeatOf(frame.SeatBit());
  if (const auto folder = DialectFolder(frame.U32BE(field::kDialectCode)))
    g_atUserInfo[seat].dialectCode = *folder;
}

// Any list other than 2 reads list 1, and number is 1-based. The phrase stays empty unless the
// lookup completes.
QString PhraseOf(int list, int number) {
  QString phrase;
  SkipOnError([&] { phrase = Huifu().ListOf(list == 2 ? 2 : 1).List(number - 1); });
  return phrase;
}

void ShowQuickPhrase(int seat, int list, int number) {
  const QString phrase = PhraseOf(list, number);
  // A minimised or maximised table window shows no bubble and plays no voice.
  if (phrase.isEmpty() || table_window::MainForm->WindowState() != table_window::vbNormal) return;
  // CreateBubble makes nothing if the seat already has a bubble. FindSpeakBox then returns either
  // the old bubble or the new one.
  SkipOnError([&] { CreateBubble(seat); });
  SkipOnError([&] {
    if (SpeakBoxWindow* box = FindSpeakBox(seat)) {
      box->show();
      box->showMe(seat, phrase, kBubblePeak, kBubbleFadeIn, kBubbleFadeOut, kBubbleHold);
    }
  });
  if (!g_bVoiceOn || !g_bSystemSoundOn) return;
  const QString file = PhraseVoiceFile(seat, list, number);
  if (!file.isEmpty()) SkipOnError([&] { table_window::PlaySoundOnChannel(file, seat); });
}

// The line as the receiver shows it: a private line names speaker and
// addressee, and the player's own name reads "你".
QString ComposeLine(const MessageFrame& frame, int speaker, const QString& text) {
  const QString own = g_atUserInfo[0].nickname;
  auto ownAsYou = [&own](QString line) {
    // Every occurrence of the own nickname is replaced, matching case exactly.
    if (!own.isEmpty()) line.replace(own, QStringLiteral("你"), Qt::CaseSensitive);
    return line;
  };
  const uint8_t targetBit = frame[field::kTarget];
  // The sender already put its name into a public line, so only the own name is swapped here.
  if (targetBit == 0) return speaker == 0 ? ownAsYou(text) : text;
  const int target = SeatOf(targetBit);
  // A private line reads speaker + "对" + addressee + "说道： " + text. When seat 0 speaks to Li, it
  // ends up as "你对Li说道： hi".
  QString line = g_atUserInfo[speaker].nickname + QStringLiteral("对") + g_atUserInfo[target].nickname +
                 QStringLiteral("说道： ") + text;
  if (speaker == 0) line = ownAsYou(line);
  if (target == 0) line = ownAsYou(line);
  return line;
}

}  // namespace

std::optional<QString> DialectFolder(uint32_t code) {
  if (code > kMaxDialectCode) return std::nullopt;
  // Code 0 gives "0010", 7 gives "0007", 123 gives "0123".
  if (code == 0) return QStringLiteral("0010");
  return QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0'));
}

QString PhraseVoiceFile(int seat, int list, int phraseNo) {
  const UserInfo& who = g_atUserInfo[seat];
  static const QRegularExpression voice(QStringLiteral("^[1-4]$"));
  if (!voice.match(who.voiceNo).hasMatch()) return QString();
  // Voice "2", sex 1, list 2 and phrase 5 give "v2010205.wav".
  const QString name = QStringLiteral("v") + who.voiceNo + QStringLiteral("0") + QString::number(who.sex) +
                       (list == 2 ? QStringLiteral("02") : QStringLiteral("01")) +
                       QStringLiteral("%1").arg(phraseNo, 2, 10, QLatin1Char('0')) + QStringLiteral(".wav");
  const QString shared = g_sCardSoundDir + name;
  // Only a plain code names a folder: a code from outside never becomes a path of its own.
  static const QRegularExpression plainCode(QStringLiteral("^[0-9]{1,4}$"));
  if (!plainCode.match(who.dialectCode).hasMatch()) return shared;
  const auto folder = DialectFolder(who.dialectCode.toUInt());
  // DialectFolder maps both 0 and 10 to "0010", so these codes use the shared card-sound folder.
  if (!folder || *folder == QLatin1String("0010")) return shared;
  const QString pack = g_sCommonDir + *folder + QStringLiteral("/") + name;
  // A dialect pack that lacks this phrase falls back to the shared file.
  return QFileInfo::exists(pack) ? pack : shared;
}

void ShowChatMessage(const MessageFrame& frame) {
  if (frame.U32BE(field::kKind) == kChatKindDialect) {
    ShowDialect(frame);
    return;
  }
  // The text is GBK, read from a fixed-width field.
  const QString text = QString::fromStdString(frame.GbkText(field::kText, field::kTextWidth));
  // System text skips composition and the word filter.
  if (frame.SeatBit() == 0) {
    AddChatHistoryLine(text);
    AddSystemMessageLine(text);
    return;
  }
  const int speaker = SeatOf(frame.SeatBit());
  const int list = frame[field::kPhraseList];
  if (list == 1 || list == 2) ShowQuickPhrase(speaker, list, frame[field::kPhraseNo]);
  // The filter runs after composition, so names pass through it too.
  const QString line = FilterChat(ComposeLine(frame, speaker, text));
  AddChatHistoryLine(line);
  AddSystemMessageLine(line.left(kLineAreaCharacters));
  // Only other players' lines set the blink going, and each one restarts it at full count.
  if (speaker != 0) {
    g_nChatBlinkCount = kBlinkSteps;
    g_vChatBlinkOn = true;
    g_vBlinkTicks = 0;
  }
}

}  // namespace chat
