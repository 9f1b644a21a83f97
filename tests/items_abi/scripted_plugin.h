/* A plug-in in plain C whose answers the tests script and whose calls they
 * read back, through scripted_plugin_control() in the loaded library. Built
 * several times: as is, and broken in one way each (see CMakeLists.txt).
 *
 * Why a second scriptable plug-in beside the C++ one of the test support
 * (support/fake_itemclient): this one is the loader's conformance check. It
 * is written in C99 so that the plug-in header is proven to serve a C
 * plug-in, it is built in broken variants (a wrong ABI version, a short
 * table, a null member, a misspelt entry) that the C++ one has no use for,
 * and it writes over what it is given and shows pictures through the host
 * services. The C++ one throws, which C cannot, and keeps the outbox queue
 * and the call list that the driver's tests read; neither can stand in for
 * the other without bending every test that uses it. */
#ifndef SCRIPTED_PLUGIN_H
#define SCRIPTED_PLUGIN_H

#include "items/abi/itemclient.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct scripted_control {
  /* What the calls do. */
  const char* fail_member; /* this member returns fail_status; null: none */
  itemclient_status fail_status;
  int32_t answer; /* Initdll's up, GetBaoInfo's boxes, SetUserinfo's accepted, GetScoreInfo's ready */
  int32_t count;  /* CheckSendBuff */
  int set_key;    /* SetKeyDown writes key_out */
  int16_t key_out;
  int scribble;            /* every member writes over what it was given */
  const uint8_t* show_gif; /* FixBuffPos shows it as picture 0 through the host services */
  uint32_t show_gif_size;
  itemclient_outbox out; /* GetSendBuff copies kind, frame, layout and style, picture */
  int write_text;        /* GetSendBuff writes out_text into the client's buffer */
  const char* out_text;
  uint32_t out_text_length;     /* the length it reports; the bytes written are cut at the capacity */
  itemclient_box_layout layout; /* GetBaoInfo copies it */
  double amounts[4];            /* GetScoreInfo */
  const char* lines[2][4];

  /* What the calls saw. */
  char log[4096]; /* "member arg ...;" for each call, in order */
  char account_seen[64];
  char key_seen[64];
  const itemclient_host* host;
  itemclient_outbox out_seen; /* the item as the client preset it */
  char out_text_seen[64];
  uint8_t frame_seen[ITEMCLIENT_FRAME_BYTES];
  double amounts_seen[4];
  int creates, releases;
} scripted_control;

ITEMCLIENT_EXPORT scripted_control* scripted_plugin_control(void);

#ifdef __cplusplus
}
#endif

#endif
