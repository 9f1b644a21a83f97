// The start-up's roads into the item plug-in: the pump tells it about the
// game link and runs its item steps; leaving, the reconnect's give-up and the
// exit dialog stop it.
#include <QTemporaryDir>

#include "client_test.h"
#include "items/item_driver.h"
#include "items/result_frames.h"
#include "shared/messages.h"
#include "shared/server_messages.h"
#include "startup/leave_table.h"
#include "startup/login_frame.h"
#include "startup/pump.h"
#include "startup/reconnect.h"
#include "support/fake_item_plugin.h"

using namespace startup;
using namespace shared;

namespace {

class ItemPluginTest : public testsupport::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    plugin = &testsupport::InstallFakeItemPlugin(host, folder.path());
    plugin->boxes = 0;
    g_bLoggedIn = true;
    ASSERT_TRUE(items::InitProps());
    plugin->calls.clear();
  }
  void TearDown() override {
    items::ResetItemPlugin();
    ClientTest::TearDown();
  }
  // Two result frames of a hand wait for the plug-in's prizes.
  static void TwoFramesWait() {
    g_bPrizeMsgReceived = true;
    SettlementFields f;
    f.roomStake = 100;
    for (uint8_t seatBit : {1, 2}) {
      f.seatBit = seatBit;
      items::KeepResultFrame(BuildSettlement(f));
    }
  }
  QTemporaryDir folder;
  testsupport::FakeItemClient* plugin = nullptr;
};

}  // namespace

TEST_F(ItemPluginTest, ThePumpTellsThePlugInAboutTheGameLink) {
  BuildLoginFrame("zhang", "key");
  g_vLoginQueued = true;
  Connect();
  for (int i = 0; i < 4; ++i) TimerBong_Timer();
  EXPECT_EQ(plugin->calls, std::vector<std::string>{"rec_state 3 1"});
  socket->state = platform::Winsock::sckClosed;
  TimerBong_Timer();
  TimerBong_Timer();  // told on every tick while the reconnect is not allowed
  EXPECT_EQ(plugin->calls, (std::vector<std::string>{"rec_state 3 1", "rec_state 3 0", "rec_state 3 0"}));
}

TEST_F(ItemPluginTest, ThePumpDrainsTheOutboxAtTheEndOfEveryTick) {
  testsupport::FakeOutboxItem notice;
  notice.kind = 0;
  notice.text = "道具商城开张";
  plugin->outbox.push_back(notice);
  TimerBong_Timer();
  EXPECT_EQ(form->Sysmsg[0].List(0), QStringLiteral("道具商城开张"));
  EXPECT_TRUE(form->TimerBong.Enabled());
}

TEST_F(ItemPluginTest, LeavingThroughTheExitDialogSaysGoodbyeAndDropsTheWaitingFrames) {
  TwoFramesWait();
  const uint64_t start = host.ElapsedMs();
  services::frmExit->pbCloseMe_Click();
  EXPECT_EQ(plugin->calls, (std::vector<std::string>{"UpdataMyProp 0", "InitExit 0"}));
  EXPECT_GE(host.ElapsedMs() - start, 250u);
  EXPECT_EQ(g_nItemDllState, 0);
  EXPECT_TRUE(items::ItemObjectExists());  // kept for the next table
  EXPECT_EQ(g_nSettleFrameCount, 0);       // the left hand does not settle
  EXPECT_TRUE(g_abyItemResultFrames.empty());
  EXPECT_FALSE(g_bScoreInfoPending);
}

TEST_F(ItemPluginTest, TheReconnectsGiveUpStopsThePlugInAndSettlesWhatWaited) {
  TwoFramesWait();
  g_bReconnectAllowed = g_bLoggedIn = g_vSessionUp = true;
  socket->state = platform::Winsock::sckClosed;
  TimerBong_Timer();
  TimerReconnect_Timer();
  for (int i = 0; i < 22; ++i) TimerCount_Timer();
  EXPECT_EQ(plugin->calls.back(), "InitExit 0");
  EXPECT_EQ(g_nItemDllState, 0);
  EXPECT_EQ(g_nSettleFrameCount, 2);
}

TEST_F(ItemPluginTest, ClosingTheTableWindowStopsThePlugInForGoodAndReleasesIt) {
  TwoFramesWait();
  EXPECT_THROW(Form_Unload(), platform::ProgramEnded);
  EXPECT_EQ(plugin->calls, (std::vector<std::string>{"InitExit 1", "release"}));
  EXPECT_FALSE(items::ItemObjectExists());
  EXPECT_EQ(g_nSettleFrameCount, 0);  // nothing settles on the way out
}
