#pragma once
// The client's calls into the item plug-in: one wrapper per member, named as
// the member. Each wrapper holds to the plug-in's call rules:
//  - every member but Initdll, GetBaoInfo and SetUserinfo is called only while
//    g_nItemDllState > 0; otherwise the wrapper does nothing and gives its
//    neutral answer (false, 0, the key code unchanged). Those three need the
//    object.
//  - no call while another runs (a nested call is skipped and logged); the
//    mark of a running call is cleared however the call ends.
//  - what the plug-in is given is a copy; the login key is never logged.
//  - a plug-in failure (a reported failure, an exception out of a member, an
//    answer, count or interval out of its range, text that is not UTF-8, a
//    picture over the size limit) is logged by kind and shuts the plug-in
//    down for the rest of the run: the hook ShutdownAfterFailure runs (the
//    driver hides its controls), the object is released, g_nItemDllState
//    becomes -1 and g_bItemPumpOn false.
//    The wrapper then gives its neutral answer and ItemPluginFailed() is true;
//    a caller that acts on a "no" (Initdll's refusal, GetBaoInfo's "no boxes")
//    checks it first, so it does not undo the -1.
#include <QString>
#include <cstdint>

#include "shared/message_frame.h"

namespace items {

// The plug-in object (the original's g_oItemDll).
bool ItemObjectExists();
// Loads plugin/libitemclient.so from the program folder when it is not loaded
// and makes the object. false: no library (missing, another ABI version, a
// short table, a missing member, a failed load), no object, or a plug-in that
// failed earlier in the run; logged, never shown.
bool CreateItemObject();
// Releases the object; the library stays loaded for the next one.
void ReleaseItemObject();
// The plug-in failed during this run and is not called again.
bool ItemPluginFailed();

// Starts the plug-in for a table; true: up. displayKind 1 full size, 2 reduced.
bool Initdll(const QString& account, const QString& loginKey, int16_t displayKind, int16_t param);
// Fills the box layout (g_anBoxPos ... g_anPrizeSize, item_state.h); true: boxes.
bool GetBaoInfo();
// Outbox items waiting; 0 or less: none.
int16_t CheckSendBuff();
// Fetches one outbox item into g_nItemOutKind, g_sItemOutText, g_abyItemOutFrame,
// g_anItemOutLayout, g_anItemOutStyle and g_oItemOutPicture. The caller sets
// g_nItemOutKind to -1 first; it stays -1 when nothing was fetched.
void GetSendBuff();
// Fills g_asScoreInfoNames, g_adPrizeAmount and g_asPrizeLines; 1: ready,
// anything else: ask again.
int16_t GetScoreInfo();
void InitShowEnd();
// true: a hand is dealt; false: a result reached the settlement after the plug-in's road.
void InitShowNext(bool deal);
// kind 1; open true: the boxes open, false: the count-up ended.
void ShowGif(int16_t kind, bool open);
void Rec_MSG(const shared::MessageFrame& frame);
// true only when the plug-in accepts the user. seat: relative seat 0..3.
bool SetUserinfo(const QString& nickname, const QString& account, uint8_t seatBit, int16_t seat, bool credit,
                 uint8_t sex, const QString& nameTag, const QString& avatarCode);
// Seat 1..3 was emptied.
void ClearUser(int16_t seat);
// (3, true) logged in, (3, false) link lost, (1, on) the system sound switch.
void rec_state(int16_t kind, bool on);
// The states setbankstate tells: the item store opens; a popup of the table was toggled.
constexpr int16_t kBankStateOpen = 0;
constexpr int16_t kBankStateClosed = 2;
void setbankstate(int16_t state);
// F1..F6 as 112..117; the plug-in may change the key code.
void SetKeyDown(int16_t& keyCode);
void FixBuffPos();
void UpdataMyProp(bool flag);
// flag 0, or 1 when the program closes.
void InitExit(int16_t flag);
// seat: the video seat 0..2; reserved 0.
void ShowVkVideo(int16_t seat, bool show, int32_t reserved);
// A shown plug-in picture was clicked (the host services call it).
void PictureClick(int32_t id);

}  // namespace items
