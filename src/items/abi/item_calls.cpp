#include "items/abi/item_calls.h"

#include "items/abi/item_hooks.h"

namespace items {

ItemHooks itemHooks;

bool ItemObjectExists() { return false; }
bool CreateItemObject() { return false; }
void ReleaseItemObject() {}
bool ItemPluginFailed() { return false; }
bool Initdll(const QString&, const QString&, int16_t, int16_t) { return false; }
bool GetBaoInfo() { return false; }
int16_t CheckSendBuff() { return 0; }
void GetSendBuff() {}
int16_t GetScoreInfo() { return 0; }
void InitShowEnd() {}
void InitShowNext(bool) {}
void ShowGif(int16_t, bool) {}
void Rec_MSG(const shared::MessageFrame&) {}
bool SetUserinfo(const QString&, const QString&, uint8_t, int16_t, bool, uint8_t, const QString&,
                 const QString&) {
  return false;
}
void ClearUser(int16_t) {}
void rec_state(int16_t, bool) {}
void setbankstate(int16_t) {}
void SetKeyDown(int16_t&) {}
void FixBuffPos() {}
void UpdataMyProp(bool) {}
void InitExit(int16_t) {}
void ShowVkVideo(int16_t, bool, int32_t) {}
void PictureClick(int32_t) {}

}  // namespace items
