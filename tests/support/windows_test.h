#pragma once
// The fixture of tests that need the windows of the run below the dispatcher:
// the table window of MainFormTest, the exit dialog and the notice, the score
// board and the hero list, and the chat window, created directly, with an
// in-memory game socket and the pictures. No handler of the start-up is
// installed; the leaving roads, which the start-up fills in, are recorded in
// leaveRoads instead.
#include <memory>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "chat/talk_window.h"
#include "platform/guard.h"
#include "services/exit_dialog.h"
#include "services/leave_hooks.h"
#include "services/notice_dialog.h"
#include "settlement/record_windows.h"
#include "support/fake_winsock.h"
#include "support/main_form_test.h"
#include "table_window/table_layout.h"

namespace testsupport {

class WindowsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    InitAssets();
    auto fake = std::make_unique<FakeWinsock>();
    socket = fake.get();
    form->Winsock1 = std::move(fake);
    services::leaveHooks = {};
    auto& hooks = services::leaveHooks;
    hooks.SendLeaveTable = [this] { leaveRoads.push_back("SendLeaveTable"); };
    hooks.ClearLeftTable = [this] { leaveRoads.push_back("ClearLeftTable"); };
    hooks.ReturnToLobby = [this] { leaveRoads.push_back("ReturnToLobby"); };
    hooks.DisconnectAndReset = [this] { leaveRoads.push_back("DisconnectAndReset"); };
    CreateWindows();
  }
  void TearDown() override {
    DeleteWindow(services::frmExit);
    DeleteWindow(services::frmOtherExit);
    DeleteWindow(settlement::Score);
    DeleteWindow(settlement::Hero);
    DeleteWindow(chat::Talk);
    services::leaveHooks = {};
    MainFormTest::TearDown();
  }

  // The windows besides the table window; a fixture of a higher layer
  // creates them its own way.
  virtual void CreateWindows() {
    settlement::CreateRecordWindows();
    chat::CreateTalkWindow();
    services::frmExit = new services::ExitDialog;
    services::frmOtherExit = new services::NoticeDialog;
  }

  // The start-up's tables and layouts at full scale, and the lobby's default title.
  static void LayOut() {
    AtScale(1.0f);
    table_window::LayoutTableControls();
    table_window::LayoutCardAndInfoControls();
    shared::g_sLobbyTitle = QStringLiteral("蔚可山庄");
  }

  // Connects the fake socket as the server would accept it.
  void Connect() { socket->state = platform::Winsock::sckConnected; }
  std::vector<shared::MessageFrame> Sent() const { return socket->SentFrames(); }

  FakeWinsock* socket = nullptr;
  std::vector<std::string> leaveRoads;  // the leaving hooks called, in order

 private:
  template <typename T>
  static void DeleteWindow(T*& window) {
    delete window;
    window = nullptr;
  }
};

}  // namespace testsupport
