// The development item plug-in: built on the plug-in header alone, for the
// tests and for runs against the development server. Every seated user gets
// three items, shown over the table through the host services; a click on an
// own item uses it. Each outbox kind has its own trigger:
//   F1..F6 (SetKeyDown)       kinds 0..5 in turn (F1 also lets the boss key follow)
//   a click on an own item    kind 0, and kind 2 (an item relay frame to the server)
//   a relay frame coming back kind 0
//   message 44                kind 1 (the notice in the item label for 3 x 1 s)
//   message 45                a granted item appears over its seat
//   every 600th CheckSendBuff kind 1 (a tip, about every 30 s)
// Message 46 carries the hand's prizes: GetScoreInfo answers 1 once it came,
// and GetBaoInfo gives a box layout, so the treasure boxes open after a hand.
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "dev_item_wire.h"
#include "itemclient.h"
#include "tiny_gif.h"

using namespace itemplugin;

namespace {

// Each seat owns a block of eight picture ids, so seat 2 slot 1 is id 17. PictureClick splits an
// id back into seat and slot the same way.
constexpr int kItemsPerSeat = 8;  // picture ids seat * 8 + slot
constexpr int kStartItems = 3;
constexpr int kItemPx = 22;
// CheckSendBuff counts its calls and queues the tip each time the count reaches a multiple of 600.
constexpr uint32_t kTipEveryTicks = 600;
// These are the key codes SetKeyDown receives; OnFunctionKey subtracts kF1 from them to get kinds
// 0 to 5.
constexpr int16_t kF1 = 112, kF6 = 117;
constexpr int16_t kKeyOfKind4 = 67;  // "C": harmless on the table
constexpr int32_t kChatKindItemRelay = 272;
// This is the offset of a four-byte, big-endian chat kind in a relay frame. QueueRelay writes 272
// there as the bytes 00 00 01 10.
constexpr size_t kChatKindOffset = 236;
constexpr size_t kRelayItem = 16;  // the relayed item number

const char* const kItemNames[wire::kItemKinds] = {"喇叭", "鲜花", "鸡蛋", "护身符"};

// One pending outbox entry. GetSendBuff copies frame only for ITEMCLIENT_OUT_FRAME and text for
// every other kind. It copies layout and style only when label is set.
struct OutItem {
  int16_t kind = ITEMCLIENT_OUT_NONE;
  std::string text;
  std::array<uint8_t, ITEMCLIENT_FRAME_BYTES> frame{};
  bool label = false;
  int32_t layout[4] = {};
  int32_t style[5] = {};
};

// The plug-in's view of one seat, indexed by the seat number SetUserinfo gives. seatBit is kept
// apart from that number because incoming frames name seats by bit.
struct Seat {
  bool seated = false;
  uint8_t seatBit = 0;
  std::string nickname;
  std::vector<int> items;  // item numbers, one picture each
};

// Draws item kind 0..3 as a 22-pixel square. Index 2 marks the border, where the doubled distance
// from the centre exceeds 20; index 1 marks diagonal stripes, where x + y is a multiple of 7;
// everything else is index 0. For x 0, y 5 the distance is max(21, 11) = 21, so that pixel is
// border.
std::vector<uint8_t> ItemPicture(int item) {
  static const uint32_t colours[wire::kItemKinds][4] = {{0x3060D0, 0xFFFFFF, 0x102040, 0},
                                                        {0xE04080, 0xFFE040, 0x602030, 0},
                                                        {0xF0F0E0, 0xE0A020, 0x808070, 0},
                                                        {0x30A040, 0xFFD700, 0x104010, 0}};
  return WriteGif(kItemPx, kItemPx, colours[item], [](int x, int y) {
    const int d = std::max(std::abs(2 * x - kItemPx + 1), std::abs(2 * y - kItemPx + 1));
    return d > kItemPx - 2 ? 2 : (x + y) % 7 == 0 ? 1 : 0;
  });
}

// A 48 by 40 box with a border in index 2, plus a lid line at row 14 and a clasp block in the
// middle, both in index 1.
std::vector<uint8_t> BoxPicture() {
  static const uint32_t colours[4] = {0x8B4513, 0xFFD700, 0x3B1F0A, 0};
  return WriteGif(48, 40, colours, [](int x, int y) {
    if (x == 0 || y == 0 || x == 47 || y == 39) return 2;
    return (y == 14 || (x >= 21 && x <= 26 && y >= 11 && y <= 18)) ? 1 : 0;
  });
}

// A 32-pixel coin. Pixels outside doubled radius 31 are index 3 and so transparent; a ring between
// doubled radii 24 and 31 is index 1.
std::vector<uint8_t> PrizePicture() {
  static const uint32_t colours[4] = {0xFFD700, 0xB8860B, 0xFFFFE0, 0};
  return WriteGif(32, 32, colours, [](int x, int y) {
    const int dx = 2 * x - 31, dy = 2 * y - 31;
    const int r2 = dx * dx + dy * dy;
    return r2 > 31 * 31 ? 3 : r2 > 24 * 24 ? 1 : (x + y) % 9 == 0 ? 2 : 0;
  });
}

}  // namespace

// The instance every member function receives between Create and Release. prizeBySeatBit and
// extraBySeatBit are indexed by the bit position of a seat bit, not by seat, so GetScoreInfo maps
// each seat through BitIndex.
struct itemclient_object {
  const itemclient_host* host = nullptr;
  bool up = false;
  std::array<Seat, wire::kSeats> seats{};
  std::deque<OutItem> outbox;
  uint32_t ticks = 0;
  // Set by message 46. It is cleared when GetScoreInfo hands the prizes out, by Initdll and by a
  // new deal.
  bool prizeKnown = false;
  std::array<double, wire::kSeats> prizeBySeatBit{};
  std::array<bool, wire::kSeats> extraBySeatBit{};
  // Pictures handed to the client stay ours until the next call.
  std::vector<uint8_t> boxGif = BoxPicture(), prizeGif = PrizePicture();
  std::array<std::vector<uint8_t>, wire::kItemKinds> itemGifs{ItemPicture(0), ItemPicture(1), ItemPicture(2),
                                                              ItemPicture(3)};
};

namespace {

using Object = itemclient_object;

// Asks the host for the table rectangle on every call, so positions follow the current geometry.
// Without a host, or with an empty rectangle, it falls back to 800 by 600 at the origin.
itemclient_rect Table(const Object* o) {
  itemclient_rect window{}, table{};
  if (o->host) o->host->table_geometry(o->host->context, &window, &table);
  if (table.width <= 0 || table.height <= 0) table = {0, 0, 800, 600};
  return table;
}

// Where slot k of seat r's items sits: along the seat's edge of the table.
void ItemPlace(const Object* o, int seat, int slot, int32_t& left, int32_t& top) {
  // Slots sit 26 pixels apart, in a row for seats 0 and 2 and in a column for seats 1 and 3. On
  // the fallback table, seat 0 slot 2 sits at left 240 + 52 = 292, top 450.
  const itemclient_rect t = Table(o);
  const int step = kItemPx + 4;
  switch (seat) {
    case 0:
      left = t.left + t.width * 3 / 10 + slot * step, top = t.top + t.height - 150;
      break;
    case 1:
      left = t.left + t.width - 70, top = t.top + t.height * 3 / 10 + slot * step;
      break;
    case 2:
      left = t.left + t.width * 4 / 10 + slot * step, top = t.top + 80;
      break;
    default:
      left = t.left + 44, top = t.top + t.height * 3 / 10 + slot * step;
      break;
  }
}

// Walks all eight of the seat's picture ids. Slots past the current item count, and every slot of
// an unseated seat, are hidden, so pictures left from before disappear.
void ShowSeatItems(Object* o, int seat) {
  if (!o->host) return;
  const Seat& s = o->seats[seat];
  for (int slot = 0; slot < kItemsPerSeat; ++slot) {
    const int id = seat * kItemsPerSeat + slot;
    if (!s.seated || slot >= static_cast<int>(s.items.size())) {
      o->host->hide_picture(o->host->context, id);
      continue;
    }
    // Items only ever hold kinds 0..3, because SetUserinfo and OnGrant keep to that range, so this
    // index stays inside itemGifs.
    const std::vector<uint8_t>& gif = o->itemGifs[s.items[slot]];
    int32_t left = 0, top = 0;
    ItemPlace(o, seat, slot, left, top);
    o->host->show_picture(o->host->context, id, gif.data(), static_cast<uint32_t>(gif.size()), left, top,
                          kItemPx, kItemPx);
  }
}

void HideAll(Object* o) {
  if (!o->host) return;
  for (int id = 0; id < wire::kSeats * kItemsPerSeat; ++id) o->host->hide_picture(o->host->context, id);
}

void QueueText(Object* o, int16_t kind, std::string text) {
  OutItem item;
  item.kind = kind;
  item.text = std::move(text);
  o->outbox.push_back(std::move(item));
}

// Centres a 300 by 24 label horizontally, 60 pixels above the table's middle. style carries the
// given interval and tick count, then 12, the colour and the alignment, in that order.
void QueueLabel(Object* o, std::string text, int32_t intervalMs, int32_t ticks) {
  const itemclient_rect t = Table(o);
  OutItem item;
  item.kind = ITEMCLIENT_OUT_LABEL;
  item.text = std::move(text);
  item.label = true;
  const int32_t width = 300, height = 24;
  item.layout[0] = width;
  item.layout[1] = height;
  item.layout[2] = t.left + (t.width - width) / 2;
  item.layout[3] = t.top + t.height / 2 - 60;
  item.style[0] = intervalMs;
  item.style[1] = ticks;
  item.style[2] = 12;
  item.style[3] = 0x0000C0;  // dark red, 0x00BBGGRR
  item.style[4] = ITEMCLIENT_ALIGN_CENTRE;
  o->outbox.push_back(std::move(item));
}

// An item relay frame (message 19 of the plug-in's kind): the server hands it round.
void QueueRelay(Object* o, int item) {
  // Byte 3 is the message number, byte 6 seat 0's bit and byte 16 the item. OnRelay reads the same
  // offsets when the frame comes back.
  OutItem out;
  out.kind = ITEMCLIENT_OUT_FRAME;
  out.frame[3] = 19;
  out.frame[6] = o->seats[0].seatBit;
  out.frame[kRelayItem] = static_cast<uint8_t>(item);
  for (int i = 0; i < 4; ++i)
    out.frame[kChatKindOffset + i] = static_cast<uint8_t>(kChatKindItemRelay >> (8 * (3 - i)));
  o->outbox.push_back(std::move(out));
}

// Returns the seated seat whose bit equals seatBit exactly, or -1 if none does; an unseated seat
// never matches.
int SeatOfBit(const Object* o, uint8_t seatBit) {
  for (int r = 0; r < wire::kSeats; ++r)
    if (o->seats[r].seated && o->seats[r].seatBit == seatBit) return r;
  return -1;
}

// Returns the position of a single-bit value, so 4 gives 2; zero, several bits or a high bit give
// -1.
int BitIndex(uint8_t seatBit) {
  for (int i = 0; i < wire::kSeats; ++i)
    if (seatBit == (1u << i)) return i;
  return -1;
}

// F1..F6: one outbox item of kind 0..5 each.
void OnFunctionKey(Object* o, int16_t key) {
  const int kind = key - kF1;
  switch (kind) {
    case 0:
      QueueText(o, ITEMCLIENT_OUT_MESSAGE, "道具：F1 老板键");
      break;
    case 1:
      QueueLabel(o, "道具提示：按 F2 显示的标签", 1000, 3);
      break;
    case 2:
      QueueRelay(o, 0);
      break;
    case 3:
      QueueText(o, ITEMCLIENT_OUT_PRIVATE_CHAT, "1");
      break;
    case 4:
      QueueText(o, ITEMCLIENT_OUT_KEY, std::to_string(kKeyOfKind4));
      break;
    default:
      QueueText(o, ITEMCLIENT_OUT_SEAT_CARD, "1");
      break;
  }
}

// Copies at most capacity bytes but reports the full length. With a null data pointer, only the
// length is set.
void CopyText(itemclient_text& to, const std::string& text) {
  const uint32_t n = static_cast<uint32_t>(std::min<size_t>(text.size(), to.capacity));
  if (to.data) std::memcpy(to.data, text.data(), n);
  to.length = static_cast<uint32_t>(text.size());  // the client cuts what does not fit
}

// Drops an incomplete last character (a text cut at its field's end).
void DropIncompleteTail(std::string& s) {
  // Steps back over up to three continuation bytes to the lead byte. If fewer bytes follow the
  // lead than it announces, the lead and its followers are cut. For a text ending E4 B8, back is 1
  // and lead E4 needs 3; since 2 < 3, both bytes go. A text made only of continuation bytes is
  // left as it is.
  size_t back = 0;
  while (back < s.size() && back < 3 && (static_cast<uint8_t>(s[s.size() - 1 - back]) & 0xC0) == 0x80) ++back;
  if (back == s.size()) return;
  const auto lead = static_cast<uint8_t>(s[s.size() - 1 - back]);
  const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (back + 1 < need) s.resize(s.size() - 1 - back);
}

void OnNotice(Object* o, const uint8_t* frame) {
  const char* text = reinterpret_cast<const char*>(frame + wire::kNoticeText);
  // strnlen stops at the first zero or at 200 bytes, so a field filled to its end still gives a
  // bounded text.
  std::string notice(text, strnlen(text, wire::kNoticeTextWidth));
  DropIncompleteTail(notice);
  if (!notice.empty()) QueueLabel(o, notice, 1000, 3);
}

void OnGrant(Object* o, const uint8_t* frame) {
  const int seat = SeatOfBit(o, frame[wire::kGrantSeatBit]);
  const int item = frame[wire::kGrantItem];
  // Items above 3, and seat bits that match no seated seat, are ignored.
  if (seat < 0 || item >= wire::kItemKinds) return;
  Seat& s = o->seats[seat];
  // A seat already holding eight items drops its oldest, so the slots stay within its eight
  // picture ids.
  if (static_cast<int>(s.items.size()) >= kItemsPerSeat) s.items.erase(s.items.begin());
  s.items.push_back(item);
  ShowSeatItems(o, seat);
  if (seat == 0)
    QueueText(o, ITEMCLIENT_OUT_MESSAGE, std::string("你得到了道具「") + kItemNames[item] + "」");
}

// Reads four little-endian amounts at offsets 16, 20, 24 and 28, and four flags at 32..35, stored
// by seat-bit position. The bytes 10 27 00 00 give 10000.
void OnPrize(Object* o, const uint8_t* frame) {
  for (int i = 0; i < wire::kSeats; ++i) {
    const size_t at = wire::kPrizeAmounts + 4 * i;
    const uint32_t amount =
        frame[at] | frame[at + 1] << 8 | frame[at + 2] << 16 | uint32_t(frame[at + 3]) << 24;
    o->prizeBySeatBit[i] = amount;
    o->extraBySeatBit[i] = frame[wire::kPrizeExtra + i] != 0;
  }
  o->prizeKnown = true;
}

void OnRelay(Object* o, const uint8_t* frame) {
  const int seat = SeatOfBit(o, frame[6] & 0x0F);
  const int item = frame[kRelayItem];
  if (seat < 0 || item >= wire::kItemKinds) return;
  // Seat 0 is treated as the plug-in's own seat throughout, so its relays are reported with 你.
  const std::string who = seat == 0 ? std::string("你") : o->seats[seat].nickname;
  QueueText(o, ITEMCLIENT_OUT_MESSAGE, who + "使用了道具「" + kItemNames[item] + "」");
}

// --- the members -----------------------------------------------------------

itemclient_object* Create() { return new (std::nothrow) itemclient_object(); }
void Release(Object* o) { delete o; }

// Marks the plug-in up and drops queued items and any pending prize. Seats keep what SetUserinfo
// stored, so items given before this call remain.
itemclient_status Initdll(Object* o, const char*, const char*, const char*, const itemclient_host* host,
                          const char*, int16_t, int16_t, int32_t* up) {
  // The login key is the operator's to check with its server; this plug-in has none.
  o->host = host;
  o->up = true;
  o->outbox.clear();
  o->prizeKnown = false;
  *up = ITEMCLIENT_TRUE;
  return ITEMCLIENT_OK;
}

// Lays out 15 boxes, 48 by 40, in three rows of five with 16-pixel gaps, centred. A row is 5*48 +
// 4*16 = 304 wide, so on the 800-wide fallback table the first box starts at 248. Each seat's
// prize target is 40 pixels above its last item slot.
itemclient_status GetBaoInfo(Object* o, itemclient_box_layout* b, int32_t* boxes) {
  const itemclient_rect t = Table(o);
  const int32_t w = 48, h = 40, gap = 16;
  const int32_t rowWidth = 5 * w + 4 * gap;
  const int32_t left = t.left + (t.width - rowWidth) / 2;
  for (int k = 0; k < 15; ++k) {
    b->box_pos[k][0] = left + (k % 5) * (w + gap);
    b->box_pos[k][1] = t.top + t.height / 3 + (k / 5) * (h + gap);
  }
  b->box_size[0] = w;
  b->box_size[1] = h;
  b->box_anchor[0] = t.left + t.width / 2;
  b->box_anchor[1] = t.top + t.height / 4;
  for (int r = 0; r < 4; ++r) {
    int32_t x = 0, y = 0;
    ItemPlace(o, r, kItemsPerSeat - 1, x, y);
    b->prize_target[r][0] = x;
    b->prize_target[r][1] = y - 40;
  }
  b->label_anchor[0] = t.left + t.width / 2;
  b->label_anchor[1] = t.top + t.height / 4 + 40;
  b->count_timing[0] = 100;
  b->count_timing[1] = 10;
  b->box_picture = {o->boxGif.data(), static_cast<uint32_t>(o->boxGif.size())};
  b->prize_size[0] = 32;
  b->prize_size[1] = 32;
  b->prize_picture = {o->prizeGif.data(), static_cast<uint32_t>(o->prizeGif.size())};
  *boxes = ITEMCLIENT_TRUE;
  return ITEMCLIENT_OK;
}

itemclient_status CheckSendBuff(Object* o, int32_t* count) {
  if (++o->ticks % kTipEveryTicks == 0) QueueLabel(o, "道具提示：点击自己的道具使用", 1000, 3);
  *count = static_cast<int32_t>(std::min<size_t>(o->outbox.size(), ITEMCLIENT_MAX_OUTBOX));
  return ITEMCLIENT_OK;
}

// Hands out one queued item per call, oldest first. With an empty queue, out is left untouched.
itemclient_status GetSendBuff(Object* o, itemclient_outbox* out) {
  if (o->outbox.empty()) return ITEMCLIENT_OK;  // kind stays -1
  const OutItem item = std::move(o->outbox.front());
  o->outbox.pop_front();
  out->kind = item.kind;
  if (item.kind == ITEMCLIENT_OUT_FRAME) {
    std::memcpy(out->frame, item.frame.data(), ITEMCLIENT_FRAME_BYTES);
    return ITEMCLIENT_OK;
  }
  CopyText(out->text, item.text);
  if (item.label) {
    out->layout_count = 4;
    std::memcpy(out->layout, item.layout, sizeof out->layout);
    std::memcpy(out->style, item.style, sizeof out->style);
  }
  return ITEMCLIENT_OK;
}

// Answers 0 until message 46 has arrived. It then fills the four rows by seat number, looking up
// each seat's prize by its bit position. Clearing prizeKnown means each message 46 is reported
// once. Unseated seats and seats with an unmatched bit get 0 and empty lines.
itemclient_status GetScoreInfo(Object* o, itemclient_score_info* info, int32_t* ready) {
  if (!o->prizeKnown) {
    *ready = 0;
    return ITEMCLIENT_OK;
  }
  for (int r = 0; r < wire::kSeats; ++r) {
    const Seat& s = o->seats[r];
    const int i = BitIndex(s.seatBit);
    const double amount = s.seated && i >= 0 ? o->prizeBySeatBit[i] : 0;
    CopyText(info->names[r], s.nickname);
    info->amounts[r] = amount;
    CopyText(info->lines[0][r], amount > 0 ? s.nickname : std::string());
    // The extra line appears only for a positive amount with its flag set. It names the item at
    // the seat-bit position modulo 4.
    CopyText(info->lines[1][r],
             amount > 0 && i >= 0 && o->extraBySeatBit[i]
                 ? std::string("额外奖励：") + kItemNames[i % wire::kItemKinds] + "|再来一局"
                 : std::string());
  }
  o->prizeKnown = false;
  *ready = 1;
  return ITEMCLIENT_OK;
}

itemclient_status InitShowEnd(Object*) { return ITEMCLIENT_OK; }

itemclient_status InitShowNext(Object* o, int32_t deal) {
  if (deal) o->prizeKnown = false;
  return ITEMCLIENT_OK;
}

itemclient_status ShowGif(Object*, int16_t, int32_t) { return ITEMCLIENT_OK; }

// Dispatches on byte 3. For message 45, the big-endian command at offset 8 is divided by 8, so
// every command from 8 to 15 counts as a grant.
itemclient_status Rec_MSG(Object* o, const uint8_t frame[ITEMCLIENT_FRAME_BYTES]) {
  switch (frame[3]) {
    case wire::kMsgNotice:
      OnNotice(o, frame);
      break;
    case wire::kMsgCommand:
      if ((frame[wire::kCommand] << 8 | frame[wire::kCommand + 1]) / wire::kSubCodeDivisor ==
          wire::kSubCodeGrant)
        OnGrant(o, frame);
      break;
    case wire::kMsgPrize:
      OnPrize(o, frame);
      break;
    case 19:
      OnRelay(o, frame);
      break;
    default:
      break;
  }
  return ITEMCLIENT_OK;
}

// Seats outside 0..3 are refused. Re-seating keeps a seat's items. An empty seat gets the starting
// kinds seat, seat + 1 and seat + 2 modulo 4, so seat 3 starts with 3, 0 and 1. Pictures appear
// only after Initdll has set up.
itemclient_status SetUserinfo(Object* o, const char* nickname, const char*, uint8_t seatBit, int16_t seat,
                              int32_t, uint8_t, const char*, const char*, int32_t* accepted) {
  if (seat < 0 || seat >= wire::kSeats) {
    *accepted = ITEMCLIENT_FALSE;
    return ITEMCLIENT_OK;
  }
  Seat& s = o->seats[seat];
  s.seated = true;
  s.seatBit = seatBit;
  s.nickname = nickname ? nickname : "";
  if (s.items.empty())
    for (int k = 0; k < kStartItems; ++k) s.items.push_back((seat + k) % wire::kItemKinds);
  if (o->up) ShowSeatItems(o, seat);
  *accepted = ITEMCLIENT_TRUE;
  return ITEMCLIENT_OK;
}

itemclient_status ClearUser(Object* o, int16_t seat) {
  // Seat 0 and out-of-range seats are left as they are. Any other seat is reset, and ShowSeatItems
  // then hides all its pictures.
  if (seat < 1 || seat >= wire::kSeats) return ITEMCLIENT_OK;
  o->seats[seat] = Seat{};
  ShowSeatItems(o, seat);
  return ITEMCLIENT_OK;
}

itemclient_status RecState(Object*, int16_t, int32_t) { return ITEMCLIENT_OK; }

itemclient_status SetBankState(Object* o, int16_t state) {
  if (state == 0) QueueText(o, ITEMCLIENT_OUT_MESSAGE, "道具仓库：喇叭、鲜花、鸡蛋、护身符");
  return ITEMCLIENT_OK;
}

itemclient_status SetKeyDown(Object* o, int16_t* key) {
  if (*key >= kF1 && *key <= kF6) OnFunctionKey(o, *key);
  return ITEMCLIENT_OK;
}

// Redraws every seat's pictures at positions taken from the current table geometry.
itemclient_status FixBuffPos(Object* o) {
  for (int r = 0; r < wire::kSeats; ++r) ShowSeatItems(o, r);
  return ITEMCLIENT_OK;
}

itemclient_status UpdataMyProp(Object*, int32_t) { return ITEMCLIENT_OK; }

// Hides all pictures, marks the plug-in down and forgets seats and queue. Prize data stays until
// the next Initdll or a new deal.
itemclient_status InitExit(Object* o, int16_t) {
  HideAll(o);
  o->up = false;
  o->outbox.clear();
  o->seats = {};
  return ITEMCLIENT_OK;
}

itemclient_status ShowVkVideo(Object*, int16_t, int32_t, int32_t) { return ITEMCLIENT_OK; }

// Only seat 0's own slots act on a click. The clicked item leaves the seat, later items move one
// slot left, and a relay naming the item is queued.
itemclient_status PictureClick(Object* o, int32_t id) {
  const int seat = id / kItemsPerSeat, slot = id % kItemsPerSeat;
  if (seat != 0 || slot >= static_cast<int>(o->seats[0].items.size())) return ITEMCLIENT_OK;
  const int item = o->seats[0].items[slot];
  o->seats[0].items.erase(o->seats[0].items.begin() + slot);
  ShowSeatItems(o, 0);
  QueueRelay(o, item);
  return ITEMCLIENT_OK;
}

// This aggregate is filled by position, so its order must follow the member order of
// itemclient_functions.
const itemclient_functions kFunctions = {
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
    RecState,
    SetBankState,
    SetKeyDown,
    FixBuffPos,
    UpdataMyProp,
    InitExit,
    ShowVkVideo,
    PictureClick,
};

}  // namespace

// Returns the table only for exactly this ABI version; any other version gets null.
extern "C" ITEMCLIENT_EXPORT const itemclient_functions* itemclient_entry(uint32_t host_abi_version) {
  return host_abi_version == ITEMCLIENT_ABI_VERSION ? &kFunctions : nullptr;
}
