#pragma once
// The user record of a user-information frame (message 20).
#include <QString>

#include "shared/message_frame.h"
#include "shared/seats.h"

namespace dispatch {

// Fills record from frame and draws the user's voice number among the ones
// still free (g_abVoiceTaken, the voice numbers of the four records).
void ParseUserInfo(shared::UserInfo& record, const shared::MessageFrame& frame);

// The voice-pack folder of the frame: "0010" for none, the number padded to
// four digits below 1000, from 1000 on the frame's text when it is exactly
// four ASCII digits, else "0010" (the text names a folder).
QString DialectFolder(const shared::MessageFrame& frame);

// The avatar index [0-19] of an avatar code: m1..m10 give 0..9, w1..w10
// 10..19, larger numbers the first of their row, w0 9. A code of one or of
// four and more characters keeps goldTier as its number; a code whose number
// is no number, or whose index falls outside 0..19 (m0), gives avatar 0.
int AvatarIndex(const QString& avatarCode, int goldTier);

}  // namespace dispatch
