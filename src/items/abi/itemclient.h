/*
 * The item plug-in's interface: a shared library that the table client loads
 * from "plugin/libitemclient.so" in its program folder. A plug-in needs this
 * header alone (plain C, C99 or C++); nothing is registered and no command is
 * run.
 *
 * Loading. The library exports one function, ITEMCLIENT_ENTRY_NAME, that
 * returns its table of functions. The client loads the library, looks up the
 * entry and calls it with the ABI version it speaks; the table must carry the
 * same version and a size of at least the client's sizeof(itemclient_functions)
 * with every member set. A missing library or entry, another version, a short
 * table or a null member count as "no library": the plug-in stays off for the
 * run and the table goes on without it.
 *
 * The object. create() makes the plug-in's object, release() frees it. The
 * client makes one object and keeps it across tables: leaving a table calls
 * InitExit, the next table Initdll again on the same object. Only when Initdll
 * answers 0 (refuses) is the object released, and the next try makes a new one.
 *
 * Call rules.
 *  - Every call comes on the client's user-interface thread, and never while
 *    another call into the plug-in runs (also not from inside a host service).
 *  - No call may block: no waiting on the network, no sleeping, no dialog run
 *    to its end. The table's pump calls CheckSendBuff every 50 ms.
 *  - Every member but create, release and the entry returns an itemclient_status:
 *    ITEMCLIENT_OK, or any other value to report a failure. The member's answer,
 *    where it has one, comes through its last argument. A reported failure, an
 *    answer or count outside its range, or text that is not UTF-8 is a plug-in
 *    failure: the client logs it, stops calling the plug-in for the rest of the
 *    run, releases the object and goes on without items.
 *  - Members must not throw: a C++ plug-in's exceptions must not leave a
 *    member, create, release or the entry. Catch them inside and report a
 *    failure status instead. One that leaves all the same is caught by the
 *    client and is a plug-in failure as above (from the entry: no library).
 *  - Booleans are int32_t: 0 false, 1 true (ITEMCLIENT_TRUE); an answer of any
 *    other value is out of range.
 *  - Texts given to the plug-in are UTF-8, NUL-terminated, valid during the
 *    call only; they are copies, so the plug-in cannot change the client's.
 *    The login key given to Initdll is a secret: never log, show or store it.
 *  - Texts from the plug-in go into buffers the client owns (itemclient_text).
 *  - Pictures from the plug-in are GIF bytes that the plug-in owns; they must
 *    stay valid until the plug-in's next call, when the client has copied them.
 *    At most ITEMCLIENT_MAX_PICTURE_BYTES bytes.
 *  - Positions and sizes are table-window pixels (origin at the table window's
 *    top left), within ITEMCLIENT_MIN_POS..ITEMCLIENT_MAX_POS and sizes within
 *    0..ITEMCLIENT_MAX_POS.
 *  - Colours are 0x00BBGGRR. Key codes are the Windows virtual-key codes
 *    (F1..F6 = 112..117, Esc = 27), 0..ITEMCLIENT_MAX_KEY_CODE. Seats are
 *    relative seats: 0 the own seat, then 1..3 around the table.
 *  - Frames are the game's 272-byte frames, byte for byte as on the wire.
 */
#ifndef TABLECLIENT_ITEMCLIENT_H
#define TABLECLIENT_ITEMCLIENT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ITEMCLIENT_ABI_VERSION 1u
#define ITEMCLIENT_ENTRY_NAME "itemclient_entry"

#define ITEMCLIENT_OK 0
#define ITEMCLIENT_TRUE 1
#define ITEMCLIENT_FALSE 0

#define ITEMCLIENT_FRAME_BYTES 272
#define ITEMCLIENT_MAX_PICTURE_BYTES (1024u * 1024u)
#define ITEMCLIENT_MIN_POS (-8192)
#define ITEMCLIENT_MAX_POS 8192
#define ITEMCLIENT_MAX_PICTURES 64             /* picture ids 0..63 of the host services */
#define ITEMCLIENT_MAX_OUTBOX 256              /* CheckSendBuff: at most this many items a tick */
#define ITEMCLIENT_MAX_LABEL_INTERVAL_MS 60000 /* outbox label style 0 */
#define ITEMCLIENT_MAX_LABEL_TICKS 1000        /* outbox label style 1 */
#define ITEMCLIENT_MIN_FONT_SIZE 1             /* outbox label style 2 [pt] */
#define ITEMCLIENT_MAX_FONT_SIZE 72
#define ITEMCLIENT_MAX_COLOUR 0x00FFFFFF
#define ITEMCLIENT_MAX_COUNT_MS 10000   /* GetBaoInfo count-up step interval, 1..this [ms] */
#define ITEMCLIENT_MAX_COUNT_STEPS 1000 /* count-up steps; below 1 counts as 1 */
#define ITEMCLIENT_MAX_PRIZE 1.0e12     /* prize amounts 0..this [coins] */
#define ITEMCLIENT_MAX_KEY_CODE 255     /* key codes 0..this (SetKeyDown, outbox kind 4) */

typedef int32_t itemclient_status;
typedef struct itemclient_object itemclient_object; /* the plug-in's own */

/* Outbox kinds (itemclient_outbox.kind). */
enum {
  ITEMCLIENT_OUT_NONE = -1,        /* preset by the client: no item */
  ITEMCLIENT_OUT_MESSAGE = 0,      /* text to the chat history and the system line */
  ITEMCLIENT_OUT_LABEL = 1,        /* text in the item label, with layout and style */
  ITEMCLIENT_OUT_FRAME = 2,        /* frame queued for the server */
  ITEMCLIENT_OUT_PRIVATE_CHAT = 3, /* text "1".."3": private chat to that seat */
  ITEMCLIENT_OUT_KEY = 4,          /* text: a key code for the table's key handler */
  ITEMCLIENT_OUT_SEAT_CARD = 5     /* text "0".."3": that seat's information card */
};
/* Other kinds are ignored. */

/* Label alignment (outbox style 4). */
enum { ITEMCLIENT_ALIGN_LEFT = 0, ITEMCLIENT_ALIGN_RIGHT = 1, ITEMCLIENT_ALIGN_CENTRE = 2 };

/* A text the plug-in writes into a buffer the client owns. The client sets
 * data and capacity, and length to the bytes already there (0 for an empty
 * text). The plug-in writes UTF-8 into data (no NUL needed) and sets length to
 * the whole text's length in bytes, which may exceed capacity: the client then
 * keeps the first capacity bytes, cut back to the last whole character. */
typedef struct itemclient_text {
  char* data;
  uint32_t capacity;
  uint32_t length;
} itemclient_text;

/* A picture from the plug-in: GIF bytes it owns until its next call; null and
 * 0 for none. */
typedef struct itemclient_picture {
  const uint8_t* gif;
  uint32_t size;
} itemclient_picture;

/* One outbox item, filled by GetSendBuff. Every field but kind holds the
 * value the plug-in left there before (the client keeps them between items,
 * as its outbox variables); write the fields the kind uses. */
typedef struct itemclient_outbox {
  int16_t kind;                          /* preset to ITEMCLIENT_OUT_NONE before every fetch */
  itemclient_text text;                  /* kinds 0, 1 and the numbers of 3, 4, 5 */
  uint8_t frame[ITEMCLIENT_FRAME_BYTES]; /* kind 2 */
  int32_t layout_count;                  /* kind 1: 0 (no label) or 4 */
  int32_t layout[4];                     /* width, height, left, top */
  /* kind 1: timer interval [ms] 0..ITEMCLIENT_MAX_LABEL_INTERVAL_MS, tick
   * count 0..ITEMCLIENT_MAX_LABEL_TICKS (the label hides itself after that
   * many ticks when both are above 0), font size [pt], fore colour, alignment. */
  int32_t style[5];
  itemclient_picture picture; /* preset null; a picture given is kept by the client, not shown */
} itemclient_outbox;

/* The box layout, filled by GetBaoInfo; positions in table-window pixels. */
typedef struct itemclient_box_layout {
  int32_t box_pos[15][2];     /* left and top of box k; row r holds boxes 5r..5r+4 */
  int32_t box_anchor[2];      /* centre to which an opened box flies */
  int32_t prize_target[4][2]; /* per relative seat: left and top where the prize rests */
  int32_t label_anchor[2];    /* centre x and top y of the item label during the boxes */
  int16_t count_timing[2];    /* count-up step interval [ms] and number of steps */
  itemclient_picture box_picture;
  int32_t box_size[2]; /* width and height of a closed box */
  itemclient_picture prize_picture;
  int32_t prize_size[2]; /* width and height of the prize picture */
} itemclient_box_layout;

/* The prize information, filled by GetScoreInfo, by relative seat. */
typedef struct itemclient_score_info {
  itemclient_text names[4];    /* not shown by the client */
  double amounts[4];           /* coins won, 0..ITEMCLIENT_MAX_PRIZE */
  itemclient_text lines[2][4]; /* [0][r] the name shown for seat r, [1][r] extra
                                  text, its parts separated by "|" */
} itemclient_score_info;

/* A rectangle in pixels. */
typedef struct itemclient_rect {
  int32_t left, top, width, height;
} itemclient_rect;

/* The host's services: on Linux a window handle is no use to a plug-in, so
 * Initdll gets these instead. They stay valid for the whole run; call them
 * only from inside a member call or PictureClick (the user-interface thread).
 * A service never calls into the plug-in. Picture ids are
 * 0..ITEMCLIENT_MAX_PICTURES-1. A service that returns a status gives
 * ITEMCLIENT_OK, or non-zero when it did nothing (a bad id, position or size,
 * bytes that are no picture, no table window); that is no failure of the
 * plug-in. The client hides and drops every picture after InitExit and when
 * the object is released. */
typedef struct itemclient_host {
  uint32_t size; /* sizeof(itemclient_host) as the client built it */
  void* context; /* pass back to every service */
  /* Shows picture id above the table at left, top with width and height
   * (0 and 0: the picture's own size); replaces what id showed. The client
   * copies the GIF bytes during the call. */
  itemclient_status (*show_picture)(void* context, int32_t id, const uint8_t* gif, uint32_t size,
                                    int32_t left, int32_t top, int32_t width, int32_t height);
  itemclient_status (*move_picture)(void* context, int32_t id, int32_t left, int32_t top);
  void (*hide_picture)(void* context, int32_t id);
  /* The table window's client area (left, top 0) and the table surface inside it. */
  void (*table_geometry)(void* context, itemclient_rect* window, itemclient_rect* table);
} itemclient_host;

/* The table of functions. Arguments in the order the client's callers give
 * them; pointers marked "out" are written by the plug-in, "in/out" are read
 * back by the client. Every member but Initdll, GetBaoInfo and SetUserinfo is
 * called only while the plug-in is up: after Initdll answered 1, until
 * InitExit. */
typedef struct itemclient_functions {
  uint32_t abi_version; /* ITEMCLIENT_ABI_VERSION */
  uint32_t size;        /* sizeof(itemclient_functions) */

  itemclient_object* (*create)(void); /* null: no object */
  void (*release)(itemclient_object* object);

  /* Starts the plug-in for a table (once a table allows items and the login
   * is accepted). host stands in for the table window's handle: the same
   * services every time. display_kind: 1 full size, 2 reduced. param: the
   * lobby's item parameter. out up: 1 up, 0 refused (the client then
   * releases the object and tries again with a new one at the next table). */
  itemclient_status (*Initdll)(itemclient_object* object, const char* account, const char* login_key,
                               const char* caller /* "DLL" */, const itemclient_host* host,
                               const char* game /* "quadplay" */, int16_t display_kind, int16_t param,
                               int32_t* up);
  /* Right after Initdll answered 1. layout holds the client's values (its
   * pictures null). Positions and sizes must be in range; out boxes: 1 the
   * table shows treasure boxes, and then count_timing[0] is 1..
   * ITEMCLIENT_MAX_COUNT_MS and count_timing[1] at most
   * ITEMCLIENT_MAX_COUNT_STEPS (below 1 counts as 1); 0 no boxes. */
  itemclient_status (*GetBaoInfo)(itemclient_object* object, itemclient_box_layout* layout, int32_t* boxes);
  /* out count: outbox items waiting, 0 or less none, at most ITEMCLIENT_MAX_OUTBOX. */
  itemclient_status (*CheckSendBuff)(itemclient_object* object, int32_t* count);
  itemclient_status (*GetSendBuff)(itemclient_object* object, itemclient_outbox* item);
  /* info holds the client's prize arrays as they are (emptied at each result
   * frame and each deal); out ready: 1 ready, anything else "ask again next tick". */
  itemclient_status (*GetScoreInfo)(itemclient_object* object, itemclient_score_info* info, int32_t* ready);
  /* A result frame of the hand came. */
  itemclient_status (*InitShowEnd)(itemclient_object* object);
  /* deal 1: a new hand is dealt; 0: a result went to the settlement after the plug-in's road. */
  itemclient_status (*InitShowNext)(itemclient_object* object, int32_t deal);
  /* kind 1; open 1: the boxes open; 0: the prize count-up ended. */
  itemclient_status (*ShowGif)(itemclient_object* object, int16_t kind, int32_t open);
  /* A received frame for the plug-in: messages 44, 45, 46, numbers the client
   * does not know, and message 19 of the item kinds (272, 260). */
  itemclient_status (*Rec_MSG)(itemclient_object* object, const uint8_t frame[ITEMCLIENT_FRAME_BYTES]);
  /* A user took a seat (each user-information frame while an object exists
   * and the user has gold; also while the plug-in is not up). seat: relative
   * seat 0..3; seat_bit: 1, 2, 4 or 8. out accepted: 1 accepted, 0 refused
   * (the client then shuts the plug-in down for the run). */
  itemclient_status (*SetUserinfo)(itemclient_object* object, const char* nickname, const char* account,
                                   uint8_t seat_bit, int16_t seat, int32_t credit_not_zero, uint8_t sex,
                                   const char* name_tag, const char* avatar_code, int32_t* accepted);
  /* Seat 1..3 was emptied. */
  itemclient_status (*ClearUser)(itemclient_object* object, int16_t seat);
  /* (3, 1) logged in; (3, 0) link lost; (1, on) the system sound switch. */
  itemclient_status (*rec_state)(itemclient_object* object, int16_t kind, int32_t on);
  /* 0 open the item store; 2 a popup of the table was toggled. */
  itemclient_status (*setbankstate)(itemclient_object* object, int16_t state);
  /* in/out key_code: F1..F6 (112..117); the client reads it back (112 after
   * the call lets the boss key follow). */
  itemclient_status (*SetKeyDown)(itemclient_object* object, int16_t* key_code);
  /* The table window was restored. */
  itemclient_status (*FixBuffPos)(itemclient_object* object);
  /* flag 0: leaving by the exit dialog. */
  itemclient_status (*UpdataMyProp)(itemclient_object* object, int32_t flag);
  /* Shut down for this table: flag 0, or 1 when the program closes. */
  itemclient_status (*InitExit)(itemclient_object* object, int16_t flag);
  /* Show (1) or hide (0) the video window of seat 0..2 (the video seat less
   * one); reserved is 0. */
  itemclient_status (*ShowVkVideo)(itemclient_object* object, int16_t seat, int32_t show, int32_t reserved);
  /* A shown picture (host services) was clicked with the left button. */
  itemclient_status (*PictureClick)(itemclient_object* object, int32_t id);
} itemclient_functions;

/* The entry every plug-in exports. host_abi_version: the client's
 * ITEMCLIENT_ABI_VERSION. Returns the plug-in's table (static, never freed),
 * or null when the plug-in cannot serve that version. */
typedef const itemclient_functions* (*itemclient_entry_fn)(uint32_t host_abi_version);

#if defined(__GNUC__)
#define ITEMCLIENT_EXPORT __attribute__((visibility("default")))
#else
#define ITEMCLIENT_EXPORT
#endif

/* What a plug-in defines. */
ITEMCLIENT_EXPORT const itemclient_functions* itemclient_entry(uint32_t host_abi_version);

#ifdef __cplusplus
}
#endif

#endif /* TABLECLIENT_ITEMCLIENT_H */
