#pragma once
// The dispatcher's calls into the item plug-in's driver and members. The
// plug-in itself is not built yet: every call does nothing, and no plug-in
// object exists, so the roads that need one are never taken.

#include <QString>
#include <cstdint>

namespace dispatch {

bool ItemObjectExists();
bool InitProps();
void ShutdownProps(int16_t flag);
void HideProps();
void ClearUser(int16_t seat);
void InitShowEnd();
// Reports a seated user; true when the plug-in accepts.
bool SetUserinfo(const QString& nickname, const QString& account, uint8_t seatBit, int16_t seat, bool credit,
                 uint8_t sex, const QString& nameTag, const QString& avatarCode);

}  // namespace dispatch
