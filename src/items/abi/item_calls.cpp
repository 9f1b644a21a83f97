/*
 * Wraps each call from the client into the item plug-in's function table. Every member call goes
 * through Run. Run first asks MayCall whether the plug-in is still healthy, has an object and
 * table, is up where needed and is not already in a call. It then calls under CallPlugin, which
 * stops any exception except the host's ProgramEnded. Buffers given to the plug-in are preset from
 * the client's globals and copied back only after every answer, text, picture and range has
 * passed. The first bad value goes to FailPluginWith, which shuts the plug-in down once for the
 * run. g_plugin holds the object and the failed and in-call marks shared by all wrappers;
 * ResetItemPlugin clears them.
 */
#include "items/abi/item_calls.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <vector>

#include "items/abi/item_hooks.h"
#include "items/abi/item_library.h"
#include "items/abi/logging.h"
#include "items/abi/plugin_failure.h"
#include "items/abi/plugin_pictures.h"
#include "items/abi/plugin_ranges.h"
#include "items/abi/plugin_text.h"
#include "platform/guard.h"
#include "shared/table_state.h"

namespace items {

// The one instance the header declares; ShutdownAfterFailure is checked for being set before it is
// run.
ItemHooks itemHooks;

using namespace shared;

namespace {

// The text buffers the client gives the plug-in [bytes].
constexpr uint32_t kOutTextBytes = 4096;
// Each of the twelve score texts (four names, two rows of four lines) gets its own buffer of this
// size.
constexpr uint32_t kScoreTextBytes = 1024;

// failed survives ReleaseItemObject, so CreateItemObject refuses a failed plug-in until
// ResetItemPlugin replaces the whole struct.
struct Plugin {
  itemclient_object* object = nullptr;  // g_oItemDll
  bool failed = false;                  // a failure shut it down for the run
  bool inCall = false;                  // a member call runs
};
Plugin g_plugin;

// Sets the "call running" mark for as long as it lives, so that the mark is
// cleared however the call ends.
class CallRunning {
 public:
  CallRunning() { g_plugin.inCall = true; }
  ~CallRunning() { g_plugin.inCall = false; }
  CallRunning(const CallRunning&) = delete;
  CallRunning& operator=(const CallRunning&) = delete;
};

// Runs one call into the plug-in under the "call running" mark; false when
// it threw. A C++ plug-in's exception must not leave a member; one that does
// is stopped here, whatever its type, so that it never unwinds through the
// client (the pump, a handler, Qt's event dispatch).
template <typename Call>
bool CallPlugin(Call call) {
  // The mark is set before the try, so it is cleared on every exit: normal return, caught
  // exception or rethrown ProgramEnded.
  const CallRunning running;
  try {
    call();
    return true;
  } catch (const platform::ProgramEnded&) {
    throw;  // the host's own end of the program, not the plug-in's fault
  } catch (...) {
    return false;
  }
}

// Dereferences the table unchecked. Callers reach it only after MayCall or their own
// ItemFunctions() check, or just after a successful load.
const itemclient_functions& F() { return *ItemFunctions(); }

// Object needs only an object and a table; Up also needs g_nItemDllState above 0.
enum class Need { Object, Up };

// Whether a member may be called now; logs a nested call.
bool MayCall(const char* member, Need need) {
  if (g_plugin.failed || g_plugin.object == nullptr || ItemFunctions() == nullptr) return false;
  if (need == Need::Up && g_nItemDllState <= 0) return false;
  // A member that leads back into a wrapper while it runs is refused here instead of entering the
  // plug-in a second time.
  if (g_plugin.inCall) {
    qCWarning(lcItemAbi) << "item plug-in call" << member << "skipped: another call runs";
    return false;
  }
  return true;
}

// Runs one member call under the call rules; false when it was not made or
// the plug-in reported a failure (then shut down).
template <typename Call>
bool Run(const char* member, Need need, Call call) {
  if (!MayCall(member, need)) return false;
  // Preset to OK, so a throw is judged by CallPlugin alone, never by a leftover status.
  itemclient_status status = ITEMCLIENT_OK;
  if (!CallPlugin([&] { status = call(); })) {
    FailPlugin(member, PluginFailure::Threw, 0);
    return false;
  }
  if (status != ITEMCLIENT_OK) {
    FailPlugin(member, PluginFailure::Reported, status);
    return false;
  }
  return true;
}

// Pictures are dropped even when there is no object. The pointer is cleared before release, so a
// failure during release, which calls ReleaseObject again through FailPlugin, finds null and does
// not release twice.
void ReleaseObject() {
  DropPluginPictures();
  if (g_plugin.object == nullptr) return;
  itemclient_object* object = g_plugin.object;
  g_plugin.object = nullptr;
  // Without a table the object pointer is only forgotten, not released.
  if (ItemFunctions() != nullptr && !CallPlugin([object] { F().release(object); }))
    FailPlugin("release", PluginFailure::Threw, 0);
}

// 0 or 1, else the plug-in failed.
bool TakeBoolean(const char* member, int32_t value, bool& out) {
  // Example: an answer of 2 fails the plug-in as OutOfRange with value 2, and out is left
  // untouched.
  if (value != ITEMCLIENT_FALSE && value != ITEMCLIENT_TRUE) {
    FailPlugin(member, PluginFailure::OutOfRange, value);
    return false;
  }
  out = value == ITEMCLIENT_TRUE;
  return true;
}

// A buffer the plug-in writes a text into, preset with the client's text.
struct TextBuffer {
  std::vector<char> bytes;
  itemclient_text text{};

  TextBuffer(uint32_t capacity, const QString& current) : bytes(capacity) {
    text.data = bytes.data();
    text.capacity = capacity;
    // length is what PutUtf8Text reports it wrote into the buffer.
    text.length = PutUtf8Text(current.toUtf8().toStdString(), bytes.data(), capacity);
  }
  // The text, or empty when it is not UTF-8 (the plug-in then failed).
  std::optional<QString> Take(const char* member) const {
    // Reads this buffer's own data and capacity; callers copy only the plug-in's length back into
    // text.
    const auto utf8 = TakeUtf8Text(text.data, text.capacity, text.length);
    if (!utf8) {
      FailPlugin(member, PluginFailure::NotUtf8, 0);
      return std::nullopt;
    }
    return QString::fromStdString(*utf8);
  }
};

// GIF bytes the plug-in owns, copied; empty when none, nothing when over the limit.
std::optional<QByteArray> TakePicture(const char* member, const itemclient_picture& picture) {
  // No picture is a valid empty array, distinct from nullopt, which means the plug-in failed.
  if (picture.gif == nullptr) return QByteArray();
  // A size equal to the limit still passes.
  if (picture.size > ITEMCLIENT_MAX_PICTURE_BYTES) {
    FailPlugin(member, PluginFailure::PictureTooLarge, static_cast<int64_t>(picture.size));
    return std::nullopt;
  }
  return QByteArray(reinterpret_cast<const char*>(picture.gif), static_cast<qsizetype>(picture.size));
}

// The first value out of its range, as a failure; true when all are in range.
bool CheckRanges(const char* member, std::initializer_list<std::pair<bool, int64_t>> checks) {
  // Checks run in list order and only the first failing value is reported. For example, a bad l[0]
  // is reported even when later values are bad too.
  for (const auto& [ok, value] : checks)
    if (!ok) {
      FailPlugin(member, PluginFailure::OutOfRange, value);
      return false;
    }
  return true;
}

bool LabelInRange(const itemclient_outbox& item) {
  const int32_t* l = item.layout;
  const int32_t* s = item.style;
  return CheckRanges("GetSendBuff",
                     {{ValidSize(l[0]), l[0]},
                      {ValidSize(l[1]), l[1]},
                      {ValidPos(l[2]), l[2]},
                      {ValidPos(l[3]), l[3]},
                      {InRange(s[0], 0, ITEMCLIENT_MAX_LABEL_INTERVAL_MS), s[0]},
                      {InRange(s[1], 0, ITEMCLIENT_MAX_LABEL_TICKS), s[1]},
                      {InRange(s[2], ITEMCLIENT_MIN_FONT_SIZE, ITEMCLIENT_MAX_FONT_SIZE), s[2]},
                      {InRange(s[3], 0, ITEMCLIENT_MAX_COLOUR), s[3]},
                      {InRange(s[4], ITEMCLIENT_ALIGN_LEFT, ITEMCLIENT_ALIGN_CENTRE), s[4]}});
}

bool PairsInRange(const int32_t (*pairs)[2], int count) {
  for (int k = 0; k < count; ++k)
    if (!CheckRanges("GetBaoInfo",
                     {{ValidPos(pairs[k][0]), pairs[k][0]}, {ValidPos(pairs[k][1]), pairs[k][1]}}))
      return false;
  return true;
}

bool BoxLayoutInRange(const itemclient_box_layout& b, bool boxes) {
  // Each two-element anchor is passed as a single pair by taking its address with a count of 1.
  if (!PairsInRange(b.box_pos, 15) || !PairsInRange(b.prize_target, 4) || !PairsInRange(&b.box_anchor, 1) ||
      !PairsInRange(&b.label_anchor, 1))
    return false;
  if (!CheckRanges("GetBaoInfo", {{ValidSize(b.box_size[0]), b.box_size[0]},
                                  {ValidSize(b.box_size[1]), b.box_size[1]},
                                  {ValidSize(b.prize_size[0]), b.prize_size[0]},
                                  {ValidSize(b.prize_size[1]), b.prize_size[1]}}))
    return false;
  // The count-up's timing matters only with boxes; fewer than 1 step counts
  // as 1 where it is used, an interval of 0 or less is a failure.
  return !boxes || CheckRanges("GetBaoInfo",
                               {{InRange(b.count_timing[0], 1, ITEMCLIENT_MAX_COUNT_MS), b.count_timing[0]},
                                {b.count_timing[1] <= ITEMCLIENT_MAX_COUNT_STEPS, b.count_timing[1]}});
}

// N comes from the destination, so the source must hold at least N pairs.
template <size_t N>
void CopyPairs(const int32_t (*from)[2], std::array<std::array<int32_t, 2>, N>& to) {
  for (size_t k = 0; k < N; ++k) to[k] = {from[k][0], from[k][1]};
}

template <size_t N>
void PresetPairs(const std::array<std::array<int32_t, 2>, N>& from, int32_t (*to)[2]) {
  for (size_t k = 0; k < N; ++k) {
    to[k][0] = from[k][0];
    to[k][1] = from[k][1];
  }
}

}  // namespace

namespace {

// FailPlugin with the offending value as text.
void FailPluginWith(const char* member, PluginFailure failure, const QString& value) {
  // Only the first failure is logged and acted on. Wrappers may report freely, because later
  // reports are ignored once failed is set.
  if (g_plugin.failed) return;
  qCWarning(lcItemAbi).nospace().noquote()
      << "item plug-in failed in " << member << ": " << PluginFailureName(failure) << " (" << value
      << "); it is off for the rest of the run";
  g_plugin.failed = true;
  // The hook runs first, under RunGuarded, while the object still exists. Then the object is
  // released, and only after that does the state become -1.
  if (itemHooks.ShutdownAfterFailure)
    platform::RunGuarded("item plug-in shutdown", [] { itemHooks.ShutdownAfterFailure(); });
  ReleaseObject();
  g_nItemDllState = -1;
  g_bItemPumpOn = false;
}

// An amount out of its range fails the plug-in as it is: it may lie beyond
// every integer (a conversion would be undefined), or be no number at all.
void FailPluginOnAmount(const char* member, double amount) {
  // Shortest 'g' formatting prints NaN and infinities as text, where a cast to an integer would be
  // undefined.
  FailPluginWith(member, PluginFailure::OutOfRange,
                 QString::number(amount, 'g', QLocale::FloatingPointShortest));
}

}  // namespace

void FailPlugin(const char* member, PluginFailure failure, int64_t value) {
  FailPluginWith(member, failure, QString::number(value));
}

// The object is released while the table is still loaded, then the library is unloaded. Replacing
// g_plugin is the only place the failed mark is cleared.
void ResetItemPlugin() {
  ReleaseObject();
  UnloadItemLibrary();
  g_plugin = Plugin{};
}

bool ItemObjectExists() { return g_plugin.object != nullptr; }

bool CreateItemObject() {
  if (g_plugin.failed) return false;
  // An existing object is kept; the library is loaded only when there is none.
  if (g_plugin.object != nullptr) return true;
  if (LoadItemLibrary(ItemLibraryPath()) != LoadResult::Loaded) return false;
  itemclient_object* object = nullptr;
  // The plug-in gets exactly one create attempt here; a throw marks it failed for the rest of the
  // run.
  if (!CallPlugin([&object] { object = F().create(); })) {
    FailPlugin("create", PluginFailure::Threw, 0);
    return false;
  }
  g_plugin.object = object;
  // A null object is not a failure, so a later call may try create again on the still-loaded
  // library.
  if (g_plugin.object == nullptr) qCWarning(lcItemAbi) << "item plug-in made no object";
  return g_plugin.object != nullptr;
}

void ReleaseItemObject() {
  // During a running member call, the object is not freed under the plug-in.
  if (g_plugin.inCall) return;
  ReleaseObject();
}

bool ItemPluginFailed() { return g_plugin.failed; }

bool Initdll(const QString& account, const QString& loginKey, int16_t displayKind, int16_t param) {
  const QByteArray accountUtf8 = account.toUtf8();
  // The key's own copy, wiped after the call; it is never logged.
  QByteArray key = loginKey.toUtf8();
  int32_t up = ITEMCLIENT_FALSE;
  const bool called = Run("Initdll", Need::Object, [&] {
    return F().Initdll(g_plugin.object, accountUtf8.constData(), key.constData(), "DLL", PluginServices(),
                       "quadplay", displayKind, param, &up);
  });
  // The key copy is wiped whether or not the call was made.
  key.fill('\0');
  bool answer = false;
  // true only when the call ran and up is exactly ITEMCLIENT_TRUE; any value other than the two
  // flags fails the plug-in.
  return called && TakeBoolean("Initdll", up, answer) && answer;
}

bool GetBaoInfo() {
  // Preset with the current layout, so values the plug-in leaves alone come back unchanged.
  itemclient_box_layout b{};
  PresetPairs(g_anBoxPos, b.box_pos);
  PresetPairs(g_anPrizeTarget, b.prize_target);
  b.box_anchor[0] = g_anBoxAnchor[0];
  b.box_anchor[1] = g_anBoxAnchor[1];
  b.label_anchor[0] = g_anPrizeLabelAnchor[0];
  b.label_anchor[1] = g_anPrizeLabelAnchor[1];
  b.count_timing[0] = g_anPrizeCountTiming[0];
  b.count_timing[1] = g_anPrizeCountTiming[1];
  b.box_size[0] = g_anBoxSize[0];
  b.box_size[1] = g_anBoxSize[1];
  b.prize_size[0] = g_anPrizeSize[0];
  b.prize_size[1] = g_anPrizeSize[1];
  int32_t boxesAnswer = ITEMCLIENT_FALSE;
  if (!Run("GetBaoInfo", Need::Object, [&] { return F().GetBaoInfo(g_plugin.object, &b, &boxesAnswer); }))
    return false;
  bool boxes = false;
  if (!TakeBoolean("GetBaoInfo", boxesAnswer, boxes) || !BoxLayoutInRange(b, boxes)) return false;
  const auto boxPicture = TakePicture("GetBaoInfo", b.box_picture);
  // The prize picture is taken only when the box picture passed; the first nullopt ends the chain.
  const auto prizePicture = boxPicture ? TakePicture("GetBaoInfo", b.prize_picture) : std::nullopt;
  if (!prizePicture) return false;
  // The globals change only here, after the answer, every range and both pictures passed.
  CopyPairs(b.box_pos, g_anBoxPos);
  CopyPairs(b.prize_target, g_anPrizeTarget);
  g_anBoxAnchor = {b.box_anchor[0], b.box_anchor[1]};
  g_anPrizeLabelAnchor = {b.label_anchor[0], b.label_anchor[1]};
  g_anPrizeCountTiming = {b.count_timing[0], b.count_timing[1]};
  g_anBoxSize = {b.box_size[0], b.box_size[1]};
  g_anPrizeSize = {b.prize_size[0], b.prize_size[1]};
  // A missing gif replaces the stored picture with an empty one.
  g_oBoxPicture = *boxPicture;
  g_oPrizePicture = *prizePicture;
  return boxes;
}

int16_t CheckSendBuff() {
  int32_t count = 0;
  if (!Run("CheckSendBuff", Need::Up, [&] { return F().CheckSendBuff(g_plugin.object, &count); })) return 0;
  // Example: a count equal to ITEMCLIENT_MAX_OUTBOX passes, one above it fails, and -3 is returned
  // as 0.
  if (count > ITEMCLIENT_MAX_OUTBOX) {
    FailPlugin("CheckSendBuff", PluginFailure::OutOfRange, count);
    return 0;
  }
  return static_cast<int16_t>(count < 0 ? 0 : count);
}

void GetSendBuff() {
  itemclient_outbox item{};
  // Preset to "none", so a plug-in that writes no kind reports no item.
  item.kind = ITEMCLIENT_OUT_NONE;
  TextBuffer text(kOutTextBytes, g_sItemOutText);
  item.text = text.text;
  std::copy(g_abyItemOutFrame.bytes.begin(), g_abyItemOutFrame.bytes.end(), item.frame);
  // At most four layout values are handed over; fewer are passed with their real count.
  item.layout_count = static_cast<int32_t>(std::min<size_t>(g_anItemOutLayout.size(), 4));
  std::copy_n(g_anItemOutLayout.begin(), item.layout_count, item.layout);
  std::copy(g_anItemOutStyle.begin(), g_anItemOutStyle.end(), item.style);
  if (!Run("GetSendBuff", Need::Up, [&] { return F().GetSendBuff(g_plugin.object, &item); })) return;
  // Read from the client's own buffer, whatever the plug-in did to the pointer.
  text.text.length = item.text.length;
  const auto taken = text.Take("GetSendBuff");
  if (!taken) return;
  // Only a full layout of four values or none is accepted; for example, a count of 2 fails the
  // plug-in.
  if (item.layout_count != 0 && item.layout_count != 4) {
    FailPlugin("GetSendBuff", PluginFailure::OutOfRange, item.layout_count);
    return;
  }
  // Ranges are checked only for a label with a full layout; other kinds pass their layout
  // unchecked.
  if (item.kind == ITEMCLIENT_OUT_LABEL && item.layout_count == 4 && !LabelInRange(item)) return;
  const auto picture = TakePicture("GetSendBuff", item.picture);
  if (!picture) return;
  // Any failure above returns before this point, so g_nItemOutKind keeps the -1 the caller set.
  g_nItemOutKind = item.kind;
  g_sItemOutText = *taken;
  std::copy(std::begin(item.frame), std::end(item.frame), g_abyItemOutFrame.bytes.begin());
  g_anItemOutLayout.assign(item.layout, item.layout + item.layout_count);
  std::copy(std::begin(item.style), std::end(item.style), g_anItemOutStyle.begin());
  // With no gif, the previous outbox picture is kept rather than emptied.
  if (item.picture.gif != nullptr) g_oItemOutPicture = *picture;
}

int16_t GetScoreInfo() {
  itemclient_score_info info{};
  std::vector<TextBuffer> names, lines;
  names.reserve(4);
  lines.reserve(8);
  for (int r = 0; r < 4; ++r) {
    names.emplace_back(kScoreTextBytes, g_asScoreInfoNames[r]);
    info.names[r] = names.back().text;
    // Amounts go in as the current values; the plug-in may overwrite them.
    info.amounts[r] = g_adPrizeAmount[r];
  }
  for (int k = 0; k < 2; ++k)
    for (int r = 0; r < 4; ++r) {
      lines.emplace_back(kScoreTextBytes, g_asPrizeLines[k][r]);
      info.lines[k][r] = lines.back().text;
    }
  int32_t ready = 0;
  if (!Run("GetScoreInfo", Need::Up, [&] { return F().GetScoreInfo(g_plugin.object, &info, &ready); }))
    return 0;
  std::array<QString, 4> takenNames;
  std::array<std::array<QString, 4>, 2> takenLines;
  for (int r = 0; r < 4; ++r) {
    names[r].text.length = info.names[r].length;
    const auto name = names[r].Take("GetScoreInfo");
    if (!name) return 0;
    takenNames[r] = *name;
    const double amount = info.amounts[r];
    // Example: -0.5, NaN or infinity fails the plug-in and leaves all score globals unchanged.
    if (!std::isfinite(amount) || amount < 0 || amount > ITEMCLIENT_MAX_PRIZE) {
      FailPluginOnAmount("GetScoreInfo", amount);
      return 0;
    }
  }
  for (int k = 0; k < 2; ++k)
    for (int r = 0; r < 4; ++r) {
      // k * 4 + r matches the order in which the buffers were pushed above.
      TextBuffer& buffer = lines[k * 4 + r];
      buffer.text.length = info.lines[k][r].length;
      const auto line = buffer.Take("GetScoreInfo");
      if (!line) return 0;
      takenLines[k][r] = *line;
    }
  g_asScoreInfoNames = takenNames;
  g_asPrizeLines = takenLines;
  for (int r = 0; r < 4; ++r) g_adPrizeAmount[r] = info.amounts[r];
  // Only exactly 1 counts as ready; for example, 2 gives 0.
  return ready == 1 ? 1 : 0;
}

void InitShowEnd() {
  Run("InitShowEnd", Need::Up, [] { return F().InitShowEnd(g_plugin.object); });
}

void InitShowNext(bool deal) {
  Run("InitShowNext", Need::Up, [deal] { return F().InitShowNext(g_plugin.object, deal ? 1 : 0); });
}

void ShowGif(int16_t kind, bool open) {
  Run("ShowGif", Need::Up, [kind, open] { return F().ShowGif(g_plugin.object, kind, open ? 1 : 0); });
}

void Rec_MSG(const MessageFrame& frame) {
  // The plug-in reads its own copy.
  uint8_t copy[ITEMCLIENT_FRAME_BYTES];
  std::copy(frame.bytes.begin(), frame.bytes.end(), copy);
  Run("Rec_MSG", Need::Up, [&copy] { return F().Rec_MSG(g_plugin.object, copy); });
}

bool SetUserinfo(const QString& nickname, const QString& account, uint8_t seatBit, int16_t seat, bool credit,
                 uint8_t sex, const QString& nameTag, const QString& avatarCode) {
  // The UTF-8 copies live until the call returns, so the plug-in's pointers stay valid for its
  // whole run.
  const QByteArray n = nickname.toUtf8(), a = account.toUtf8(), t = nameTag.toUtf8(), c = avatarCode.toUtf8();
  int32_t accepted = ITEMCLIENT_FALSE;
  if (!Run("SetUserinfo", Need::Object, [&] {
        return F().SetUserinfo(g_plugin.object, n.constData(), a.constData(), seatBit, seat, credit ? 1 : 0,
                               sex, t.constData(), c.constData(), &accepted);
      }))
    return false;
  bool answer = false;
  // true only for exactly ITEMCLIENT_TRUE; a value other than the two flags fails the plug-in.
  return TakeBoolean("SetUserinfo", accepted, answer) && answer;
}

void ClearUser(int16_t seat) {
  Run("ClearUser", Need::Up, [seat] { return F().ClearUser(g_plugin.object, seat); });
}

void rec_state(int16_t kind, bool on) {
  Run("rec_state", Need::Up, [kind, on] { return F().rec_state(g_plugin.object, kind, on ? 1 : 0); });
}

void setbankstate(int16_t state) {
  Run("setbankstate", Need::Up, [state] { return F().setbankstate(g_plugin.object, state); });
}

void SetKeyDown(int16_t& keyCode) {
  // The plug-in works on a copy; the caller's key code changes only after the call succeeds and
  // the new code is in range.
  int16_t code = keyCode;
  if (!Run("SetKeyDown", Need::Up, [&code] { return F().SetKeyDown(g_plugin.object, &code); })) return;
  // Example: 112 returned unchanged is accepted; a negative code fails the plug-in and keeps the
  // caller's value.
  if (!InRange(code, 0, ITEMCLIENT_MAX_KEY_CODE)) {
    FailPlugin("SetKeyDown", PluginFailure::OutOfRange, code);
    return;
  }
  keyCode = code;
}

void FixBuffPos() {
  Run("FixBuffPos", Need::Up, [] { return F().FixBuffPos(g_plugin.object); });
}

void UpdataMyProp(bool flag) {
  Run("UpdataMyProp", Need::Up, [flag] { return F().UpdataMyProp(g_plugin.object, flag ? 1 : 0); });
}

void InitExit(int16_t flag) {
  // When the call fails, the pictures are dropped anyway through FailPlugin's ReleaseObject.
  if (Run("InitExit", Need::Up, [flag] { return F().InitExit(g_plugin.object, flag); }))
    // The plug-in's pictures belong to the table it left.
    DropPluginPictures();
}

void ShowVkVideo(int16_t seat, bool show, int32_t reserved) {
  Run("ShowVkVideo", Need::Up,
      [seat, show, reserved] { return F().ShowVkVideo(g_plugin.object, seat, show ? 1 : 0, reserved); });
}

// If a click arrives while another member runs, MayCall skips it and logs it.
void PictureClick(int32_t id) {
  Run("PictureClick", Need::Up, [id] { return F().PictureClick(g_plugin.object, id); });
}

}  // namespace items
