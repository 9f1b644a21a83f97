#pragma once
// The fixture of the chat and settings tests: the table window laid out at a
// scale, a program folder of its own with the default chat.ini and
// dialect.ini, four seated players, and the chat windows of a run gone
// again after each test.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "chat/chat_handlers.h"
#include "chat/phrase_window.h"
#include "chat/player_card.h"
#include "chat/speak_box.h"
#include "chat/talk_window.h"
#include "services/net_rings.h"
#include "settlement/record_windows.h"
#include "shared/gbk.h"
#include "shared/messages.h"
#include "support/frame_builder.h"
#include "table_view_test.h"

namespace testsupport {

class ChatTest : public TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    host.programFolder = folder.path();
    for (const char* name : {"chat.ini", "dialect.ini"})
      QFile::copy(QStringLiteral(TABLECLIENT_BUILD_DIR "/bin/") + QLatin1String(name),
                  folder.filePath(QLatin1String(name)));
    services::ResetNetRings();
  }
  void TearDown() override {
    DeleteWindows();
    if (deleteMore) deleteMore();
    TableViewTest::TearDown();
  }

  // The table at scale with its four players seated (seat bits 1, 2, 4, 8).
  void Seat(float scale = 1.0f) {
    Prepare(scale);
    chat::InstallChatHandlers();
    const char* names[4] = {"小明", "阿花", "老王", "大李"};
    for (int s = 0; s < 4; ++s) {
      shared::g_atSeatHand[s].seatBit = kSeatBit[s];
      auto& u = shared::g_atUserInfo[s];
      u.nickname = QString::fromUtf8(names[s]);
      u.sex = static_cast<uint8_t>(s % 2);
      u.voiceNo = QString::number(s + 1);
      u.dialectCode = QStringLiteral("0010");
    }
    shared::g_bLoggedIn = true;
    shared::g_bChatAllowed = true;
  }

  // The next frame the client queued; fails when none.
  shared::MessageFrame Sent() {
    shared::MessageFrame frame;
    EXPECT_TRUE(services::TakeQueuedFrame(frame));
    return frame;
  }
  bool NothingSent() {
    shared::MessageFrame frame;
    return !services::TakeQueuedFrame(frame);
  }

  // Moves the clock step by step, firing the timers that fall due.
  void Run(int ms, int stepMs = 5) {
    for (int t = 0; t < ms; t += stepMs) {
      host.Advance(stepMs);
      platform::Timer::FireDue();
    }
  }

  static void DeleteWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<chat::SpeakBoxWindow*>(w)) delete w;
    delete chat::Talk;
    chat::Talk = nullptr;
    delete chat::huifu;
    chat::huifu = nullptr;
    delete settlement::Information;
    settlement::Information = nullptr;
  }

  QTemporaryDir folder;
  std::function<void()> deleteMore;  // windows of the subsystems above chat
};

}  // namespace testsupport
