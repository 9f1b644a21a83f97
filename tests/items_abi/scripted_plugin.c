/* See scripted_plugin.h. Variants: SCRIPTED_WRONG_VERSION, SCRIPTED_SHORT_TABLE,
 * SCRIPTED_NULL_MEMBER, SCRIPTED_NO_ENTRY. */
#include "scripted_plugin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static scripted_control control;

scripted_control* scripted_plugin_control(void) { return &control; }

struct itemclient_object {
  int unused;
};

static void Log(const char* fmt, long a, long b) {
  size_t used = strlen(control.log);
  snprintf(control.log + used, sizeof control.log - used, fmt, a, b);
}

static itemclient_status Status(const char* member) {
  return control.fail_member && strcmp(control.fail_member, member) == 0 ? control.fail_status
                                                                         : ITEMCLIENT_OK;
}

static void Keep(char* to, size_t size, const char* from) { snprintf(to, size, "%s", from ? from : ""); }

static void Scribble(const char* text) {
  /* A careless plug-in writes over what it was given. */
  if (control.scribble && text && text[0]) *(char*)text = '#';
}

static itemclient_object* Create(void) {
  static itemclient_object object;
  ++control.creates;
  return &object;
}

static void Release(itemclient_object* object) {
  (void)object;
  ++control.releases;
}

static itemclient_status Initdll(itemclient_object* o, const char* account, const char* key,
                                 const char* caller, const itemclient_host* host, const char* game,
                                 int16_t kind, int16_t param, int32_t* up) {
  (void)o;
  Log("Initdll %ld %ld;", kind, param);
  Keep(control.account_seen, sizeof control.account_seen, account);
  Keep(control.key_seen, sizeof control.key_seen, key);
  if (strcmp(caller, "DLL") != 0 || strcmp(game, "quadplay") != 0) return 99;
  Scribble(account);
  Scribble(key);
  control.host = host;
  *up = control.answer;
  return Status("Initdll");
}

static itemclient_status GetBaoInfo(itemclient_object* o, itemclient_box_layout* b, int32_t* boxes) {
  (void)o;
  Log("GetBaoInfo;", 0, 0);
  *b = control.layout;
  *boxes = control.answer;
  return Status("GetBaoInfo");
}

static itemclient_status CheckSendBuff(itemclient_object* o, int32_t* count) {
  (void)o;
  Log("CheckSendBuff;", 0, 0);
  *count = control.count;
  return Status("CheckSendBuff");
}

static itemclient_status GetSendBuff(itemclient_object* o, itemclient_outbox* item) {
  (void)o;
  Log("GetSendBuff;", 0, 0);
  control.out_seen = *item;
  memset(control.out_text_seen, 0, sizeof control.out_text_seen);
  memcpy(control.out_text_seen, item->text.data,
         item->text.length < sizeof control.out_text_seen - 1 ? item->text.length
                                                              : sizeof control.out_text_seen - 1);
  item->kind = control.out.kind;
  memcpy(item->frame, control.out.frame, sizeof item->frame);
  item->layout_count = control.out.layout_count;
  memcpy(item->layout, control.out.layout, sizeof item->layout);
  memcpy(item->style, control.out.style, sizeof item->style);
  item->picture = control.out.picture;
  if (control.write_text) {
    uint32_t n =
        control.out_text_length < item->text.capacity ? control.out_text_length : item->text.capacity;
    memcpy(item->text.data, control.out_text, n);
    item->text.length = control.out_text_length;
  }
  return Status("GetSendBuff");
}

static void PutText(itemclient_text* t, const char* text) {
  uint32_t n = text ? (uint32_t)strlen(text) : 0;
  if (n > 0) memcpy(t->data, text, n < t->capacity ? n : t->capacity);
  t->length = n;
}

static itemclient_status GetScoreInfo(itemclient_object* o, itemclient_score_info* info, int32_t* ready) {
  int r, k;
  (void)o;
  Log("GetScoreInfo;", 0, 0);
  for (r = 0; r < 4; ++r) {
    control.amounts_seen[r] = info->amounts[r];
    info->amounts[r] = control.amounts[r];
    PutText(&info->names[r], "");
    for (k = 0; k < 2; ++k) PutText(&info->lines[k][r], control.lines[k][r]);
  }
  *ready = control.answer;
  return Status("GetScoreInfo");
}

static itemclient_status InitShowEnd(itemclient_object* o) {
  (void)o;
  Log("InitShowEnd;", 0, 0);
  return Status("InitShowEnd");
}

static itemclient_status InitShowNext(itemclient_object* o, int32_t deal) {
  (void)o;
  Log("InitShowNext %ld;", deal, 0);
  return Status("InitShowNext");
}

static itemclient_status ShowGif(itemclient_object* o, int16_t kind, int32_t open) {
  (void)o;
  Log("ShowGif %ld %ld;", kind, open);
  return Status("ShowGif");
}

static itemclient_status Rec_MSG(itemclient_object* o, const uint8_t frame[ITEMCLIENT_FRAME_BYTES]) {
  (void)o;
  Log("Rec_MSG %ld;", frame[3], 0);
  memcpy(control.frame_seen, frame, ITEMCLIENT_FRAME_BYTES);
  if (control.scribble) memset((uint8_t*)frame, 0xEE, ITEMCLIENT_FRAME_BYTES);
  return Status("Rec_MSG");
}

static itemclient_status SetUserinfo(itemclient_object* o, const char* nickname, const char* account,
                                     uint8_t seat_bit, int16_t seat, int32_t credit, uint8_t sex,
                                     const char* name_tag, const char* avatar_code, int32_t* accepted) {
  (void)o;
  (void)credit;
  (void)sex;
  Log("SetUserinfo %ld %ld", seat_bit, seat);
  {
    size_t used = strlen(control.log);
    snprintf(control.log + used, sizeof control.log - used, " %s %s %s %s;", nickname, account, name_tag,
             avatar_code);
  }
  Scribble(nickname);
  *accepted = control.answer;
  return Status("SetUserinfo");
}

static itemclient_status ClearUser(itemclient_object* o, int16_t seat) {
  (void)o;
  Log("ClearUser %ld;", seat, 0);
  return Status("ClearUser");
}

static itemclient_status RecState(itemclient_object* o, int16_t kind, int32_t on) {
  (void)o;
  Log("rec_state %ld %ld;", kind, on);
  return Status("rec_state");
}

static itemclient_status SetBankState(itemclient_object* o, int16_t state) {
  (void)o;
  Log("setbankstate %ld;", state, 0);
  return Status("setbankstate");
}

static itemclient_status SetKeyDown(itemclient_object* o, int16_t* key) {
  (void)o;
  Log("SetKeyDown %ld;", *key, 0);
  if (control.set_key) *key = control.key_out;
  return Status("SetKeyDown");
}

static itemclient_status FixBuffPos(itemclient_object* o) {
  (void)o;
  Log("FixBuffPos;", 0, 0);
  if (control.show_gif && control.host)
    control.host->show_picture(control.host->context, 0, control.show_gif, control.show_gif_size, 0, 0, 0, 0);
  return Status("FixBuffPos");
}

static itemclient_status UpdataMyProp(itemclient_object* o, int32_t flag) {
  (void)o;
  Log("UpdataMyProp %ld;", flag, 0);
  return Status("UpdataMyProp");
}

static itemclient_status InitExit(itemclient_object* o, int16_t flag) {
  (void)o;
  Log("InitExit %ld;", flag, 0);
  return Status("InitExit");
}

static itemclient_status ShowVkVideo(itemclient_object* o, int16_t seat, int32_t show, int32_t reserved) {
  (void)o;
  Log("ShowVkVideo %ld %ld", seat, show);
  Log(" %ld;", reserved, 0);
  return Status("ShowVkVideo");
}

#ifndef SCRIPTED_NULL_MEMBER
static itemclient_status PictureClick(itemclient_object* o, int32_t id) {
  (void)o;
  Log("PictureClick %ld;", id, 0);
  return Status("PictureClick");
}
#endif

static itemclient_functions functions = {
#ifdef SCRIPTED_WRONG_VERSION
    ITEMCLIENT_ABI_VERSION + 1,
#else
    ITEMCLIENT_ABI_VERSION,
#endif
#ifdef SCRIPTED_SHORT_TABLE
    sizeof(itemclient_functions) - sizeof(void*),
#else
    sizeof(itemclient_functions),
#endif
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
    RecState,
    SetBankState,
    SetKeyDown,
    FixBuffPos,
    UpdataMyProp,
    InitExit,
    ShowVkVideo,
#ifdef SCRIPTED_NULL_MEMBER
    NULL,
#else
    PictureClick,
#endif
};

#ifdef SCRIPTED_NO_ENTRY
ITEMCLIENT_EXPORT const itemclient_functions* itemclient_entry_misspelt(uint32_t host_abi_version) {
#else
ITEMCLIENT_EXPORT const itemclient_functions* itemclient_entry(uint32_t host_abi_version) {
#endif
  (void)host_abi_version;
  return &functions;
}
