/*
 * A shared library that exposes the item plug-in ABI through itemclient_entry, with every member
 * scripted by the single g_control that tests reach through fake_itemclient_control. Each member
 * fills its outputs from g_control, then goes through Done. Done appends a text line for the call
 * to calls, throws when throwMember names the member, and returns status 7 when failMember names
 * it. Outputs are written before Done, so they are set even when the call then throws or fails.
 * objects counts the objects created and not yet released.
 */
#include "support/fake_itemclient/fake_itemclient.h"

#include <cstring>
#include <stdexcept>

using testsupport::FakeItemClient;

namespace {

FakeItemClient g_control;
struct itemclient_object_impl {
  int unused = 0;
};

// A C++ plug-in that breaks the rule that members must not throw.
void MaybeThrow(const char* member) {
  if (g_control.throwMember != member) return;
  // An int 42 is thrown when throwNonStandard is set, so a caller must also handle a throw that is
  // not a std::exception.
  if (g_control.throwNonStandard) throw 42;
  throw std::runtime_error(std::string(member) + " threw");
}

itemclient_status Done(const char* member, std::string call) {
  g_control.calls.push_back(std::move(call));
  MaybeThrow(member);
  return g_control.failMember == member ? 7 : ITEMCLIENT_OK;
}

void Write(itemclient_text& out, const std::string& text) {
  // length is the full text length even when fewer bytes fit; 10 bytes into capacity 4 gives
  // length 10 with 4 bytes copied. No terminator is written.
  out.length = static_cast<uint32_t>(text.size());
  std::memcpy(out.data, text.data(), std::min<size_t>(text.size(), out.capacity));
}

itemclient_object* Create() {
  // Throws before counting, so a failed create leaves objects unchanged.
  MaybeThrow("create");
  ++g_control.objects;
  return reinterpret_cast<itemclient_object*>(new itemclient_object_impl);
}
void Release(itemclient_object* o) {
  --g_control.objects;
  g_control.calls.push_back("release");
  delete reinterpret_cast<itemclient_object_impl*>(o);
  // The object is already counted down and deleted when release throws.
  MaybeThrow("release");
}
itemclient_status Initdll(itemclient_object*, const char* account, const char*, const char* caller,
                          const itemclient_host*, const char* game, int16_t kind, int16_t param,
                          int32_t* up) {
  *up = g_control.initdllUp;
  // The account, caller, game, kind and param go into the line, joined by spaces; the unnamed
  // arguments are not recorded.
  return Done("Initdll", std::string("Initdll ") + account + " " + caller + " " + game + " " +
                             std::to_string(kind) + " " + std::to_string(param));
}
itemclient_status GetBaoInfo(itemclient_object*, itemclient_box_layout* layout, int32_t* boxes) {
  *layout = g_control.layout;
  // The pictures point into g_control's storage and stay valid only while boxGif and prizeGif are
  // unchanged.
  layout->box_picture = {g_control.boxGif.data(), static_cast<uint32_t>(g_control.boxGif.size())};
  layout->prize_picture = {g_control.prizeGif.data(), static_cast<uint32_t>(g_control.prizeGif.size())};
  *boxes = g_control.boxes;
  return Done("GetBaoInfo", "GetBaoInfo");
}
itemclient_status CheckSendBuff(itemclient_object*, int32_t* count) {
  *count = static_cast<int32_t>(g_control.outbox.size()) + g_control.outboxCountExtra;
  MaybeThrow("CheckSendBuff");
  return g_control.failMember == "CheckSendBuff" ? 7 : ITEMCLIENT_OK;
}
itemclient_status GetSendBuff(itemclient_object*, itemclient_outbox* item) {
  // An empty outbox leaves item untouched, but the call is still recorded and its status returned.
  if (!g_control.outbox.empty()) {
    const auto next = g_control.outbox.front();
    g_control.outbox.pop_front();
    item->kind = next.kind;
    Write(item->text, next.text);
    std::memcpy(item->frame, next.frame.data(), ITEMCLIENT_FRAME_BYTES);
    item->layout_count = next.layoutCount;
    std::memcpy(item->layout, next.layout.data(), sizeof item->layout);
    std::memcpy(item->style, next.style.data(), sizeof item->style);
  }
  return Done("GetSendBuff", "GetSendBuff");
}
itemclient_status GetScoreInfo(itemclient_object*, itemclient_score_info* info, int32_t* ready) {
  *ready = g_control.scoreReady;
  // Amounts and lines are written only when ready is 1.
  if (*ready == 1) {
    for (int r = 0; r < 4; ++r) {
      info->amounts[r] = g_control.amounts[r];
      for (int k = 0; k < 2; ++k) Write(info->lines[k][r], g_control.lines[k][r]);
    }
  }
  return Done("GetScoreInfo", "GetScoreInfo");
}
itemclient_status InitShowEnd(itemclient_object*) { return Done("InitShowEnd", "InitShowEnd"); }
itemclient_status InitShowNext(itemclient_object*, int32_t deal) {
  return Done("InitShowNext", "InitShowNext " + std::to_string(deal));
}
itemclient_status ShowGif(itemclient_object*, int16_t kind, int32_t open) {
  return Done("ShowGif", "ShowGif " + std::to_string(kind) + " " + std::to_string(open));
}
itemclient_status Rec_MSG(itemclient_object*, const uint8_t frame[ITEMCLIENT_FRAME_BYTES]) {
  // Only byte 3 of the frame goes into the call line.
  return Done("Rec_MSG", "Rec_MSG " + std::to_string(frame[3]));
}
itemclient_status SetUserinfo(itemclient_object*, const char* nickname, const char*, uint8_t, int16_t seat,
                              int32_t, uint8_t, const char*, const char*, int32_t* accepted) {
  *accepted = g_control.userAccepted;
  return Done("SetUserinfo", std::string("SetUserinfo ") + nickname + " " + std::to_string(seat));
}
itemclient_status ClearUser(itemclient_object*, int16_t seat) {
  return Done("ClearUser", "ClearUser " + std::to_string(seat));
}
itemclient_status rec_state(itemclient_object*, int16_t kind, int32_t on) {
  return Done("rec_state", "rec_state " + std::to_string(kind) + " " + std::to_string(on));
}
itemclient_status setbankstate(itemclient_object*, int16_t state) {
  return Done("setbankstate", "setbankstate " + std::to_string(state));
}
itemclient_status SetKeyDown(itemclient_object*, int16_t* key) {
  // The line keeps the key as passed in; a keyAnswer of -1 leaves the key unchanged.
  const std::string call = "SetKeyDown " + std::to_string(*key);
  if (g_control.keyAnswer != -1) *key = g_control.keyAnswer;
  return Done("SetKeyDown", call);
}
itemclient_status FixBuffPos(itemclient_object*) { return Done("FixBuffPos", "FixBuffPos"); }
itemclient_status UpdataMyProp(itemclient_object*, int32_t flag) {
  return Done("UpdataMyProp", "UpdataMyProp " + std::to_string(flag));
}
itemclient_status InitExit(itemclient_object*, int16_t flag) {
  return Done("InitExit", "InitExit " + std::to_string(flag));
}
itemclient_status ShowVkVideo(itemclient_object*, int16_t seat, int32_t show, int32_t) {
  return Done("ShowVkVideo", "ShowVkVideo " + std::to_string(seat) + " " + std::to_string(show));
}
itemclient_status PictureClick(itemclient_object*, int32_t id) {
  return Done("PictureClick", "PictureClick " + std::to_string(id));
}

// The entries are positional, so their order must follow itemclient_functions; the size lets the
// host check the layout.
const itemclient_functions kTable = {
    ITEMCLIENT_ABI_VERSION,
    sizeof(itemclient_functions),
    Create,
    Release,
    Initdll,
    GetBaoInfo,
    CheckSendBuff,
    GetSendBuff,
    GetScoreInfo,
    InitShowEnd,
    InitShowNext,
    ShowGif,
    Rec_MSG,
    SetUserinfo,
    ClearUser,
    rec_state,
    setbankstate,
    SetKeyDown,
    FixBuffPos,
    UpdataMyProp,
    InitExit,
    ShowVkVideo,
    PictureClick,
};

}  // namespace

extern "C" const itemclient_functions* itemclient_entry(uint32_t version) {
  MaybeThrow("entry");
  // Any version but ITEMCLIENT_ABI_VERSION gets nullptr.
  return version == ITEMCLIENT_ABI_VERSION ? &kTable : nullptr;
}

extern "C" FakeItemClient* fake_itemclient_control() { return &g_control; }
