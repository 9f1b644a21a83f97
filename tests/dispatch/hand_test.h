#pragma once
// The fixture of the hand messages' tests: the table window laid out at full
// scale with the record windows and the notice dialogs, an in-memory game
// socket that is connected, the own seat bit 1 and the table reset for a hand.
#include <vector>

#include "assets/assets.h"
#include "dispatch/dispatch_message.h"
#include "platform/guard.h"
#include "services/exit_dialog.h"
#include "services/net_rings.h"
#include "services/notice_dialog.h"
#include "settlement/record_windows.h"
#include "settlement/show_settlement.h"
#include "shared/messages.h"
#include "support/fake_winsock.h"
#include "table_view/table_reset.h"
#include "table_view/table_timers.h"
#include "support/main_form_test.h"
#include "table_window/table_layout.h"

namespace testsupport {

class HandTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    InitAssets();
    auto fake = std::make_unique<FakeWinsock>();
    socket = fake.get();
    socket->state = platform::Winsock::sckConnected;
    form->Winsock1 = std::move(fake);
    services::frmExit = new services::ExitDialog();
    services::frmOtherExit = new services::NoticeDialog();
    settlement::CreateRecordWindows();
    settlement::ForgetSettlementFrames();
    AtScale(1.0f);
    table_window::LayoutTableControls();
    table_window::LayoutCardAndInfoControls();
    table_view::InstallTableViewHandlers();
    form->SetWindowState(table_window::vbNormal);
    shared::g_sLobbyTitle = QString();
    shared::g_bLoggedIn = true;
    shared::g_atSeatHand[0].seatBit = kSeatBit[0];
    table_view::ResetTableForNewHand();
    table_view::ResetSeatHands();
    services::ResetNetRings();
  }
  void TearDown() override {
    Delete(services::frmExit);
    Delete(services::frmOtherExit);
    Delete(settlement::Score);
    Delete(settlement::Hero);
    MainFormTest::TearDown();
  }

  // The frames queued for the server since the last call.
  std::vector<shared::MessageFrame> Queued() {
    std::vector<shared::MessageFrame> out;
    shared::MessageFrame frame;
    while (services::TakeQueuedFrame(frame)) out.push_back(frame);
    return out;
  }
  // Dispatches a frame that must take the dispatcher's error path.
  void ExpectFailure(const shared::MessageFrame& frame) {
    EXPECT_THROW(dispatch::DispatchMessage(frame), platform::ProgramEnded);
    EXPECT_TRUE(host.ended);
    EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
  }
  // Seat bits of the relative seats while the own seat bit is 1.
  static constexpr uint8_t kSeatBit[4] = {1, 2, 4, 8};

  FakeWinsock* socket = nullptr;

 private:
  template <typename T>
  static void Delete(T*& window) {
    delete window;
    window = nullptr;
  }
};

}  // namespace testsupport
