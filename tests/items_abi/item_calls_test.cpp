/*
 * Tests the host wrappers that call the item plug-in's members through the scripted plug-in
 * library. Each test sets answers in the plug-in's control block through Control(), calls a
 * wrapper, then checks three things: the plug-in's call log read with Log(), the shared g_
 * variables the wrapper fills, and whether the plug-in was shut down. Most members are called only
 * while g_nItemDllState is above zero. Initdll, GetBaoInfo and SetUserinfo need only the item
 * object. Any malformed answer shuts the plug-in down for the run, and nothing it returned is
 * kept.
 */
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "items/abi/plugin_pictures.h"
#include "scripted_plugin_test.h"
#include "shared/messages.h"
#include "support/log_capture.h"

using namespace items;
using namespace shared;

namespace {

// A 1 x 1 GIF.
const uint8_t kTinyGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                            0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                            0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

// Each name is the text the scripted plug-in writes at the start of that member's log entry, so a
// find in the log shows whether the call got through; for example, RecState logs "rec_state 3 1;".
struct Member {
  const char* name;
  std::function<void()> call;
};

// Every member that needs g_nItemDllState > 0, called as its callers call it.
std::vector<Member> MembersThatNeedTheStateUp() {
  return {
      {"CheckSendBuff", [] { CheckSendBuff(); }},
      {"GetSendBuff", [] { GetSendBuff(); }},
      {"GetScoreInfo", [] { GetScoreInfo(); }},
      {"InitShowEnd", [] { InitShowEnd(); }},
      {"InitShowNext", [] { InitShowNext(true); }},
      {"ShowGif", [] { ShowGif(1, true); }},
      {"Rec_MSG", [] { Rec_MSG(MessageFrame::WithMsgNo(MsgItemNotice)); }},
      {"ClearUser", [] { ClearUser(2); }},
      {"rec_state", [] { rec_state(3, true); }},
      {"setbankstate", [] { setbankstate(2); }},
      {"SetKeyDown",
       [] {
         // A variable is needed because SetKeyDown takes the key by reference and the plug-in may
         // write a new code back into it.
         int16_t key = 113;
         SetKeyDown(key);
       }},
      {"FixBuffPos", [] { FixBuffPos(); }},
      {"UpdataMyProp", [] { UpdataMyProp(false); }},
      {"InitExit", [] { InitExit(0); }},
      {"ShowVkVideo", [] { ShowVkVideo(1, false, 0); }},
      {"PictureClick", [] { PictureClick(5); }},
  };
}

// The scripted plug-in logs seat_bit and seat, then nickname, account, name tag and avatar code,
// so this call logs "SetUserinfo 2 1 昵称 acct 标签 0007;". The result is whether the plug-in accepted
// the user.
bool SetUser() {
  return SetUserinfo(QStringLiteral("昵称"), QStringLiteral("acct"), 2, 1, true, 1, QStringLiteral("标签"),
                     QStringLiteral("0007"));
}

}  // namespace

using ItemCalls = ScriptedPluginTest;

// States -1 and 0 must both block every member, and 1 and 2 must both let it through. The log is
// cleared before each call so an earlier member's entry cannot satisfy the check.
TEST_F(ItemCalls, MembersAreCalledOnlyWhileThePluginIsUp) {
  BringUp();
  for (int16_t state : {-1, 0, 1, 2}) {
    for (const Member& m : MembersThatNeedTheStateUp()) {
      SCOPED_TRACE(std::string(m.name) + " in state " + std::to_string(state));
      g_nItemDllState = state;
      ClearLog();
      m.call();
      EXPECT_EQ(Log().find(m.name) != std::string::npos, state > 0) << Log();
    }
  }
}

TEST_F(ItemCalls, StartAndUserMembersNeedTheObjectOnly) {
  Control().answer = ITEMCLIENT_TRUE;
  // With a true answer GetBaoInfo reports boxes, and a count-up interval of 0 with boxes counts as
  // a failure, so a valid interval is set up front.
  Control().layout.count_timing[0] = 100;
  // No object: nothing is called.
  EXPECT_FALSE(Initdll(QStringLiteral("a"), QStringLiteral("k"), 1, 0));
  EXPECT_FALSE(GetBaoInfo());
  EXPECT_FALSE(SetUser());
  EXPECT_EQ(Log(), "");
  // With the object, in the state -1 that a start runs under.
  ASSERT_TRUE(CreateItemObject());
  // State -1 would block the other members, so success here shows these three look only at the
  // object.
  g_nItemDllState = -1;
  EXPECT_TRUE(Initdll(QStringLiteral("a"), QStringLiteral("k"), 2, 15));
  EXPECT_TRUE(GetBaoInfo());
  EXPECT_TRUE(SetUser());
  // Initdll logs its kind and param, so "2 15" shows both values reached the plug-in unchanged.
  EXPECT_EQ(Log(), "Initdll 2 15;GetBaoInfo;SetUserinfo 2 1 昵称 acct 标签 0007;");
}

TEST_F(ItemCalls, AnswersAreReadAsTheCallersReadThem) {
  BringUp();
  Control().answer = ITEMCLIENT_FALSE;
  EXPECT_FALSE(Initdll(QStringLiteral("a"), QStringLiteral("k"), 1, 0));
  EXPECT_FALSE(SetUser());
  EXPECT_EQ(GetScoreInfo(), 0);
  // An unexpected value here is read as "not ready yet", not as a failure; the check at the end
  // confirms no shutdown happened.
  Control().answer = 7;  // GetScoreInfo: anything but 1 is "ask again"
  EXPECT_EQ(GetScoreInfo(), 0);
  Control().answer = 1;
  EXPECT_EQ(GetScoreInfo(), 1);
  // A negative outbox count is read as 0 without a shutdown. Only a count above
  // ITEMCLIENT_MAX_OUTBOX is a failure, as the failure cases show.
  Control().count = -5;
  EXPECT_EQ(CheckSendBuff(), 0);
  Control().count = ITEMCLIENT_MAX_OUTBOX;
  EXPECT_EQ(CheckSendBuff(), ITEMCLIENT_MAX_OUTBOX);
  EXPECT_FALSE(ItemPluginFailed());
}

TEST_F(ItemCalls, TheKeyCodeComesBack) {
  BringUp();
  int16_t key = 112;
  SetKeyDown(key);
  EXPECT_EQ(key, 112);
  // The key is left alone unless the plug-in writes one. Code 0 is accepted, while 300 is refused,
  // as the failure cases show.
  Control().set_key = 1;
  Control().key_out = 0;
  SetKeyDown(key);
  EXPECT_EQ(key, 0);
  // The second call also logged 112 because the first call left the key unchanged.
  EXPECT_EQ(Log(), "SetKeyDown 112;SetKeyDown 112;");
}

TEST_F(ItemCalls, ThePluginGetsCopiesAndTheLoginKeyIsNeverLogged) {
  QStringList logged;
  // The filter turns on every message in the matching categories, so every line the wrappers log,
  // including the failure line from CheckSendBuff, is checked for the key.
  testsupport::LogCapture log(QStringLiteral("tableclient.items.abi*=true"));
  Control().answer = ITEMCLIENT_TRUE;
  // With scribble set, the plug-in overwrites the first character of the account, key and nickname
  // with '#' and fills the frame with 0xEE. The host's own values must come through unchanged.
  Control().scribble = 1;
  g_sItemAccount = QStringLiteral("player1");
  g_sItemLoginKey = QStringLiteral("s3cret-key");
  ASSERT_TRUE(CreateItemObject());
  EXPECT_TRUE(Initdll(g_sItemAccount, g_sItemLoginKey, 1, 0));
  // The state is set directly because this test skips BringUp and starts the plug-in by hand.
  g_nItemDllState = 1;
  MessageFrame frame = MessageFrame::WithMsgNo(MsgItemPrize);
  frame[100] = 0x42;
  const MessageFrame before = frame;
  Rec_MSG(frame);
  const QString nickname = QStringLiteral("昵称");
  SetUserinfo(nickname, QStringLiteral("acct"), 1, 0, false, 0, QString(), QString());
  Control().fail_member = "CheckSendBuff";
  Control().fail_status = 3;
  CheckSendBuff();  // a failure is logged too
  logged = log.Texts();

  // The plug-in stores the key before scribbling, so the full key here shows the plug-in received
  // it, even though it must never appear in the log.
  EXPECT_STREQ(Control().key_seen, "s3cret-key");
  EXPECT_STREQ(Control().account_seen, "player1");
  EXPECT_EQ(g_sItemLoginKey, QStringLiteral("s3cret-key"));
  EXPECT_EQ(g_sItemAccount, QStringLiteral("player1"));
  EXPECT_EQ(nickname, QStringLiteral("昵称"));
  EXPECT_EQ(frame, before);
  // The byte set at index 100 reached the plug-in, while the caller's frame stayed as it was.
  EXPECT_EQ(Control().frame_seen[100], 0x42);
  EXPECT_FALSE(logged.empty());
  for (const QString& line : logged)
    EXPECT_FALSE(line.contains(QStringLiteral("s3cret"))) << line.toStdString();
}

// GetSendBuff hands the plug-in an outbox filled from the previous outbox variables. The kind is
// reset to none, the text buffer holds 4096 bytes and no picture is passed in. When the plug-in
// answers with no item, only g_nItemOutKind changes, to -1.
TEST_F(ItemCalls, TheOutboxItemStartsFromTheOutboxVariablesWithTheKindAtMinusOne) {
  BringUp();
  g_nItemOutKind = 4;
  g_sItemOutText = QStringLiteral("旧");
  g_abyItemOutFrame[3] = 19;
  g_anItemOutLayout = {1, 2, 3, 4};
  g_anItemOutStyle = {10, 2, 12, 255, 2};
  Control().out.kind = ITEMCLIENT_OUT_NONE;
  Control().out.layout_count = 4;
  GetSendBuff();
  const itemclient_outbox& seen = Control().out_seen;
  EXPECT_EQ(seen.kind, ITEMCLIENT_OUT_NONE);
  EXPECT_STREQ(Control().out_text_seen, "旧");
  // 4096 bytes is the text capacity that the cut test below overflows by one byte.
  EXPECT_EQ(seen.text.capacity, 4096u);
  EXPECT_EQ(seen.frame[3], 19);
  EXPECT_EQ(seen.layout_count, 4);
  EXPECT_EQ(seen.layout[3], 4);
  EXPECT_EQ(seen.style[3], 255);
  EXPECT_EQ(seen.picture.gif, nullptr);
  // Nothing given: the kind stays -1 and the rest as it was.
  EXPECT_EQ(g_nItemOutKind, -1);
  EXPECT_EQ(g_sItemOutText, QStringLiteral("旧"));
}

// A label item needs exactly four layout values and a valid style. Kind, text, layout, style and
// picture are each copied into their own variable.
TEST_F(ItemCalls, ALabelItemFillsTheOutboxVariables) {
  BringUp();
  scripted_control& c = Control();
  c.out.kind = ITEMCLIENT_OUT_LABEL;
  c.out.layout_count = 4;
  const int32_t layout[4] = {300, 24, 100, -20};
  const int32_t style[5] = {2000, 3, 15, 0x00C00000, ITEMCLIENT_ALIGN_CENTRE};
  std::memcpy(c.out.layout, layout, sizeof layout);
  std::memcpy(c.out.style, style, sizeof style);
  c.out.picture = {kTinyGif, sizeof kTinyGif};
  // With write_text set, the plug-in copies out_text into the item's buffer, up to its capacity,
  // and reports the full length.
  c.write_text = 1;
  c.out_text = "道具到了";
  c.out_text_length = static_cast<uint32_t>(std::strlen(c.out_text));
  GetSendBuff();
  EXPECT_FALSE(ItemPluginFailed());
  EXPECT_EQ(g_nItemOutKind, 1);
  EXPECT_EQ(g_sItemOutText, QStringLiteral("道具到了"));
  EXPECT_EQ(g_anItemOutLayout, (std::vector<int32_t>{300, 24, 100, -20}));
  // The centre alignment constant is stored as its number, 2.
  EXPECT_EQ(g_anItemOutStyle, (std::array<int32_t, 5>{2000, 3, 15, 0x00C00000, 2}));
  EXPECT_EQ(g_oItemOutPicture, QByteArray(reinterpret_cast<const char*>(kTinyGif), sizeof kTinyGif));
  // The next item without a picture keeps it; a frame item copies all 272 bytes.
  c.out.kind = ITEMCLIENT_OUT_FRAME;
  c.out.layout_count = 0;
  c.out.picture = {nullptr, 0};
  c.write_text = 0;
  c.out.frame[0] = 1;
  c.out.frame[271] = 2;
  GetSendBuff();
  EXPECT_EQ(g_nItemOutKind, 2);
  EXPECT_TRUE(g_anItemOutLayout.empty());
  EXPECT_EQ(g_abyItemOutFrame[0], 1);
  EXPECT_EQ(g_abyItemOutFrame[271], 2);
  EXPECT_EQ(g_oItemOutPicture.size(), static_cast<qsizetype>(sizeof kTinyGif));
}

// The text is 4094 + 3 = 4097 bytes against a 4096-byte buffer. The plug-in copies 4096 bytes and
// reports 4097. The host keeps only whole characters, so the two bytes of the split character are
// dropped without a failure.
TEST_F(ItemCalls, OutboxTextLongerThanTheBufferIsCutOnACharacterBoundary) {
  BringUp();
  // 4094 letters and a three-byte character: its first two bytes still fit.
  const std::string text = std::string(4094, 'a') + "\xE4\xB8\xAD";
  Control().out.kind = ITEMCLIENT_OUT_MESSAGE;
  Control().write_text = 1;
  Control().out_text = text.c_str();
  Control().out_text_length = static_cast<uint32_t>(text.size());
  GetSendBuff();
  EXPECT_FALSE(ItemPluginFailed());
  EXPECT_EQ(g_sItemOutText, QString(4094, QLatin1Char('a')));
}

TEST_F(ItemCalls, ThePictureSizeLimitHolds) {
  BringUp();
  // Exactly ITEMCLIENT_MAX_PICTURE_BYTES is accepted; one byte more is a failure, as the failure
  // cases show.
  std::vector<uint8_t> big(ITEMCLIENT_MAX_PICTURE_BYTES, 0x47);
  Control().out.kind = ITEMCLIENT_OUT_MESSAGE;
  Control().out.picture = {big.data(), ITEMCLIENT_MAX_PICTURE_BYTES};
  GetSendBuff();
  EXPECT_FALSE(ItemPluginFailed());
  EXPECT_EQ(g_oItemOutPicture.size(), static_cast<qsizetype>(ITEMCLIENT_MAX_PICTURE_BYTES));
}

TEST_F(ItemCalls, TheBoxLayoutFillsTheSharedVariables) {
  BringUp();
  scripted_control& c = Control();
  // Fifteen boxes in three rows of five. Box 14 gets x = 100 + 60*4 = 340 and y = 200 + 50*2 =
  // 300, which is checked below.
  for (int k = 0; k < 15; ++k) {
    c.layout.box_pos[k][0] = 100 + 60 * (k % 5);
    c.layout.box_pos[k][1] = 200 + 50 * (k / 5);
  }
  c.layout.box_anchor[0] = 400;
  c.layout.box_anchor[1] = 150;
  c.layout.prize_target[3][0] = 40;
  c.layout.prize_target[3][1] = 300;
  c.layout.label_anchor[0] = 400;
  c.layout.label_anchor[1] = 190;
  c.layout.count_timing[0] = 100;
  c.layout.count_timing[1] = 0;  // fewer than 1 step is no failure: it counts as 1 where used
  c.layout.box_size[0] = 48;
  c.layout.box_size[1] = 40;
  c.layout.box_picture = {kTinyGif, sizeof kTinyGif};
  c.layout.prize_size[0] = 32;
  c.layout.prize_size[1] = 32;
  c.answer = ITEMCLIENT_TRUE;
  EXPECT_TRUE(GetBaoInfo());
  EXPECT_FALSE(ItemPluginFailed());
  EXPECT_EQ(g_anBoxPos[14], (std::array<int32_t, 2>{340, 300}));
  EXPECT_EQ(g_anBoxAnchor, (std::array<int32_t, 2>{400, 150}));
  EXPECT_EQ(g_anPrizeTarget[3], (std::array<int32_t, 2>{40, 300}));
  EXPECT_EQ(g_anPrizeLabelAnchor, (std::array<int32_t, 2>{400, 190}));
  EXPECT_EQ(g_anPrizeCountTiming, (std::array<int16_t, 2>{100, 0}));
  EXPECT_EQ(g_anBoxSize, (std::array<int32_t, 2>{48, 40}));
  EXPECT_EQ(g_anPrizeSize, (std::array<int32_t, 2>{32, 32}));
  EXPECT_EQ(g_oBoxPicture.size(), static_cast<qsizetype>(sizeof kTinyGif));
  // No prize picture was scripted, so the prize picture stays empty.
  EXPECT_TRUE(g_oPrizePicture.isEmpty());
  // No boxes: the count-up's timing is not looked at.
  c.answer = ITEMCLIENT_FALSE;
  c.layout.count_timing[0] = 0;
  EXPECT_FALSE(GetBaoInfo());
  EXPECT_FALSE(ItemPluginFailed());
}

TEST_F(ItemCalls, ScoreInfoFillsThePrizeArraysFromWhatTheyHeld) {
  BringUp();
  g_adPrizeAmount = {1, 2, 3, 4};
  Control().amounts[0] = 1500;
  Control().amounts[2] = 80;
  Control().lines[0][0] = "甲";
  Control().lines[1][2] = "额外|奖励";
  Control().answer = 1;
  EXPECT_EQ(GetScoreInfo(), 1);
  // The host passes the amounts the array held before, so the plug-in sees 4 in slot 3.
  EXPECT_EQ(Control().amounts_seen[3], 4);
  // Slots 1 and 3 were not scripted, so the plug-in writes 0 into them, replacing 2 and 4.
  EXPECT_EQ(g_adPrizeAmount, (std::array<double, 4>{1500, 0, 80, 0}));
  EXPECT_EQ(g_asPrizeLines[0][0], QStringLiteral("甲"));
  EXPECT_EQ(g_asPrizeLines[1][2], QStringLiteral("额外|奖励"));
  // An unset line comes back with length 0 and becomes a null QString.
  EXPECT_EQ(g_asPrizeLines[0][1], QString());
}

// A failure of the plug-in is never taken as data: it is shut down for the run.
TEST_F(ItemCalls, EveryKindOfPluginFailureShutsThePluginDownForTheRun) {
  // Static so the capture-less lambdas below can use it. It is one byte over the picture limit.
  static std::vector<uint8_t> big(ITEMCLIENT_MAX_PICTURE_BYTES + 1, 0x47);
  // script sets up the plug-in's wrong answer; call runs the wrapper that must detect it.
  const struct {
    const char* name;
    std::function<void(scripted_control&)> script;
    std::function<void()> call;
  } cases[] = {
      {"a reported failure", [](scripted_control& c) { c.fail_member = "InitShowEnd", c.fail_status = -1; },
       [] { InitShowEnd(); }},
      {"a failure reported by Initdll",
       [](scripted_control& c) { c.fail_member = "Initdll", c.fail_status = 2; },
       [] { EXPECT_FALSE(Initdll(QStringLiteral("a"), QStringLiteral("k"), 1, 0)); }},
      {"an outbox count above its range", [](scripted_control& c) { c.count = ITEMCLIENT_MAX_OUTBOX + 1; },
       [] { EXPECT_EQ(CheckSendBuff(), 0); }},
      {"a Boolean answer of 2", [](scripted_control& c) { c.answer = 2; }, [] { EXPECT_FALSE(SetUser()); }},
      {"outbox text not UTF-8",
       [](scripted_control& c) {
         c.out.kind = ITEMCLIENT_OUT_MESSAGE;
         c.write_text = 1;
         // These bytes are not valid UTF-8, so the text is refused.
         c.out_text = "\xD6\xD0\xCE\xC4";
         c.out_text_length = 4;
       },
       [] { GetSendBuff(); }},
      {"a label layout of three values",
       [](scripted_control& c) {
         c.out.kind = ITEMCLIENT_OUT_LABEL;
         // A label needs four layout values, so three is refused.
         c.out.layout_count = 3;
       },
       [] { GetSendBuff(); }},
      {"a label alignment of 3",
       [](scripted_control& c) {
         c.out.kind = ITEMCLIENT_OUT_LABEL;
         c.out.layout_count = 4;
         // The last style value is the alignment; 3 is refused here.
         const int32_t style[5] = {0, 0, 12, 0, 3};
         std::memcpy(c.out.style, style, sizeof style);
       },
       [] { GetSendBuff(); }},
      {"a label interval above its range",
       [](scripted_control& c) {
         c.out.kind = ITEMCLIENT_OUT_LABEL;
         c.out.layout_count = 4;
         const int32_t style[5] = {ITEMCLIENT_MAX_LABEL_INTERVAL_MS + 1, 1, 12, 0, 0};
         std::memcpy(c.out.style, style, sizeof style);
       },
       [] { GetSendBuff(); }},
      {"a picture over the size limit",
       [](scripted_control& c) {
         c.out.kind = ITEMCLIENT_OUT_MESSAGE;
         c.out.picture = {big.data(), static_cast<uint32_t>(big.size())};
       },
       [] { GetSendBuff(); }},
      {"a count-up interval of 0 with boxes",
       [](scripted_control& c) {
         c.answer = ITEMCLIENT_TRUE;
         c.layout.count_timing[0] = 0;
         // count_timing[1] is valid, so only the zero interval causes the failure.
         c.layout.count_timing[1] = 10;
       },
       [] { EXPECT_FALSE(GetBaoInfo()); }},
      {"a box position out of range",
       [](scripted_control& c) {
         c.answer = ITEMCLIENT_TRUE;
         c.layout.count_timing[0] = 100;
         // Row 7's y is one above ITEMCLIENT_MAX_POS. The interval is valid so only the position
         // fails.
         c.layout.box_pos[7][1] = ITEMCLIENT_MAX_POS + 1;
       },
       [] { EXPECT_FALSE(GetBaoInfo()); }},
      {"a prize amount that is no number",
       [](scripted_control& c) {
         c.answer = 1;
         c.amounts[1] = std::nan("");
       },
       [] { EXPECT_EQ(GetScoreInfo(), 0); }},
      {"a negative prize", [](scripted_control& c) { c.amounts[3] = -1; }, [] { GetScoreInfo(); }},
      {"prize text not UTF-8", [](scripted_control& c) { c.lines[1][1] = "\xFF"; }, [] { GetScoreInfo(); }},
      {"a key code outside the virtual keys",
       [](scripted_control& c) {
         c.set_key = 1;
         // 300 is outside the virtual key range. The wrapper must leave the caller's key at 113.
         c.key_out = 300;
       },
       [] {
         int16_t key = 113;
         SetKeyDown(key);
         EXPECT_EQ(key, 113);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh plug-in, and shutdowns are counted from zero, so exactly one
    // shutdown is expected per case.
    StartOver();
    BringUp();
    HookShutdowns();
    // Marker values that a wrongly accepted answer would overwrite.
    g_sItemOutText = QStringLiteral("kept");
    g_adPrizeAmount = {5, 5, 5, 5};
    c.script(Control());
    c.call();
    ExpectShutDownForTheRun();
    EXPECT_EQ(Shutdowns(), 1);
    // Nothing of what the plug-in gave became data.
    EXPECT_EQ(g_sItemOutText, QStringLiteral("kept"));
    EXPECT_EQ(g_adPrizeAmount, (std::array<double, 4>{5, 5, 5, 5}));
    // Never called again, also not by a caller that sets the state again.
    ClearLog();
    // Raising the state again must not bring the plug-in back: the log stays empty.
    g_nItemDllState = 1;
    CheckSendBuff();
    EXPECT_FALSE(SetUser());
    EXPECT_EQ(Log(), "");
  }
}

// An amount beyond every integer, or no number, is logged as the plug-in
// gave it, never converted to an integer (which would be undefined).
TEST_F(ItemCalls, APrizeAmountFarOutOfRangeIsLoggedAsItIs) {
  const struct {
    double amount;
    const char* logs;
  } cases[] = {
      {-1e300, "(-1e+300)"},
      {1e300, "(1e+300)"},
      {-1e19, "(-1e+19)"},
      {std::nan(""), "(nan)"},
      {-std::numeric_limits<double>::infinity(), "(-inf)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logs);
    StartOver();
    BringUp();
    Control().answer = 1;
    Control().amounts[2] = c.amount;
    QStringList logged;
    {
      // The capture covers only the GetScoreInfo call, so the single out-of-range line is the only
      // line captured.
      const testsupport::LogCapture log;
      EXPECT_EQ(GetScoreInfo(), 0);
      logged = log.Texts();
    }
    ExpectShutDownForTheRun();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("GetScoreInfo: value out of range ") + c.logs))
        << logged[0].toStdString();
  }
}

TEST_F(ItemCalls, TheFailureHookRunsBeforeTheStateFalls) {
  BringUp();
  int16_t stateSeen = 0;
  // The hook records the state at the moment it runs. Seeing 1, and then -1 afterwards, shows the
  // hook runs before the state is lowered.
  itemHooks.ShutdownAfterFailure = [&] { stateSeen = g_nItemDllState; };
  Control().fail_member = "FixBuffPos";
  Control().fail_status = 1;
  FixBuffPos();
  EXPECT_EQ(stateSeen, 1);
  EXPECT_EQ(g_nItemDllState, -1);
}

// The host services the plug-in received at start show, move and hide pictures by id over the
// window that TableWindow returns. TableSurface gives the surface rectangle. A left press on a
// picture calls PictureClick with its id. Bad requests are refused and are not treated as plug-in
// failures.
TEST_F(ItemCalls, HostServicesShowMoveAndHidePicturesOverTheTableAndReportClicks) {
  QWidget table;
  table.resize(800, 600);
  itemHooks.TableWindow = [&table] { return &table; };
  itemHooks.TableSurface = [] { return QRect(10, 20, 700, 500); };
  BringUp();
  const itemclient_host* services = Control().host;
  ASSERT_NE(services, nullptr);
  // The size field lets the plug-in check that the service table it received is the one it
  // expects.
  EXPECT_EQ(services->size, sizeof(itemclient_host));

  itemclient_rect window{}, surface{};
  services->table_geometry(services->context, &window, &surface);
  EXPECT_EQ(window.width, 800);
  EXPECT_EQ(surface.left, 10);
  EXPECT_EQ(surface.height, 500);

  EXPECT_EQ(services->show_picture(services->context, 5, kTinyGif, sizeof kTinyGif, 30, 40, 22, 22),
            ITEMCLIENT_OK);
  QWidget* picture = PluginPicture(5);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->parentWidget(), &table);
  EXPECT_EQ(picture->geometry(), QRect(30, 40, 22, 22));
  EXPECT_FALSE(picture->isHidden());
  EXPECT_EQ(services->move_picture(services->context, 5, 50, 60), ITEMCLIENT_OK);
  EXPECT_EQ(picture->pos(), QPoint(50, 60));

  // A press at (3, 3) falls inside the 22 x 22 picture, so it counts as a click on id 5.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), picture->mapToGlobal(QPointF(3, 3)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(picture, &press);
  EXPECT_EQ(Log(), "PictureClick 5;");

  services->hide_picture(services->context, 5);
  EXPECT_TRUE(picture->isHidden());
  // What cannot be shown is refused without harm.
  EXPECT_NE(services->show_picture(services->context, 64, kTinyGif, sizeof kTinyGif, 0, 0, 0, 0),
            ITEMCLIENT_OK);
  EXPECT_NE(
      services->show_picture(services->context, 1, reinterpret_cast<const uint8_t*>("junk"), 4, 0, 0, 0, 0),
      ITEMCLIENT_OK);
  EXPECT_NE(services->move_picture(services->context, 9, 0, 0), ITEMCLIENT_OK);
  EXPECT_FALSE(ItemPluginFailed());

  // The plug-in's pictures go with its shutdown.
  services->show_picture(services->context, 5, kTinyGif, sizeof kTinyGif, 30, 40, 0, 0);
  EXPECT_EQ(PluginPicture(5)->size(), QSize(1, 1));
  // InitExit removes every picture the plug-in showed.
  InitExit(0);
  EXPECT_EQ(PluginPicture(5), nullptr);
}

// FixBuffPos in the scripted plug-in calls show_picture, which asks the TableWindow hook for the
// window. The hook calls FixBuffPos again, and that inner call must not reach the plug-in. So
// nested is 1 and the log holds one entry, while the outer call still shows picture 0.
TEST_F(ItemCalls, ACallFromInsideACallIsSkipped) {
  // A hook that the host services run during a member call reaches the
  // plug-in again: the second call is not made.
  QWidget table;
  int nested = 0;
  itemHooks.TableWindow = [&] {
    ++nested;
    FixBuffPos();
    return &table;
  };
  BringUp();
  Control().show_gif = kTinyGif;
  Control().show_gif_size = sizeof kTinyGif;
  FixBuffPos();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(Log(), "FixBuffPos;");
  EXPECT_NE(PluginPicture(0), nullptr);
  EXPECT_FALSE(ItemPluginFailed());
  // Afterwards calls go through again.
  Control().show_gif = nullptr;
  FixBuffPos();
  EXPECT_EQ(Log(), "FixBuffPos;FixBuffPos;");
}
