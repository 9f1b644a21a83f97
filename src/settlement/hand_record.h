#pragma once
// The hand-history file "info.vk" in the program folder: one INI section a
// settled hand ("juNum:<n>"), holding the score board as it was shown.
#include <QString>
#include <cstdint>

namespace settlement {

// The file's full path: the program folder and "info.vk".
QString HandRecordPath();
// Writes the score board into the section of hand handNo, key by key in the
// file's layout. A write that fails is not reported.
void SaveHandRecord(int16_t handNo);
// Replaces the score board's names, avatars, lists and name colours with the
// section of hand handNo; 0 does nothing. Missing keys leave what the file
// does not hold (see the body).
void LoadHandRecord(int16_t handNo);

}  // namespace settlement
