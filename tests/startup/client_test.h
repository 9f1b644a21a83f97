#pragma once
// The fixtures of the start-up tests. WindowsTest: the table window of the
// table-window tests plus the other windows of the run, an in-memory game
// socket, the pictures and the handlers installed, as before the start-up.
// ClientTest: the same after the start-up's tables and layouts, with the
// lobby's default title.
#include "assets/assets.h"
#include "chat/talk_window.h"
#include "platform/guard.h"
#include "services/exit_dialog.h"
#include "services/notice_dialog.h"
#include "settlement/record_windows.h"
#include "startup/form_load.h"
#include "support/fake_winsock.h"
#include "table_window/main_form_test.h"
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
    startup::CreateWindows();
  }
  void TearDown() override {
    DeleteWindow(services::frmExit);
    DeleteWindow(services::frmOtherExit);
    DeleteWindow(settlement::Score);
    DeleteWindow(settlement::Hero);
    DeleteWindow(chat::Talk);
    MainFormTest::TearDown();
  }

  // Connects the fake socket as the server would accept it.
  void Connect() { socket->state = platform::Winsock::sckConnected; }
  std::vector<shared::MessageFrame> Sent() const { return socket->SentFrames(); }

  FakeWinsock* socket = nullptr;

 private:
  template <typename T>
  static void DeleteWindow(T*& window) {
    delete window;
    window = nullptr;
  }
};

class ClientTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    AtScale(1.0f);
    table_window::LayoutTableControls();
    table_window::LayoutCardAndInfoControls();
    shared::g_sLobbyTitle = QStringLiteral("蔚可山庄");
  }
};

}  // namespace testsupport
