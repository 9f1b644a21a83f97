#pragma once
// The fixture of the table display's tests: the table window laid out as
// the start-up lays it out for a display scale, the sound device recording,
// the window shown, and the table reset for a hand.
#include <QStringList>

#include "main_form_test.h"
#include "shared/cards.h"
#include "shared/server_messages.h"
#include "shared/table_state.h"
#include "table_view/table_reset.h"
#include "table_view/table_timers.h"
#include "table_window/sound_playback.h"
#include "table_window/table_layout.h"
#include "table_window/window_size.h"

namespace testsupport {

class TableViewTest : public MainFormTest {
 protected:
  // Lays a fresh table window out at the scale [1.0 or 0.78125], from the
  // shared state at process start, and resets it for a hand.
  void Prepare(float scale, int depth = 32) {
    if (m_laidOut) {
      MainFormTest::TearDown();
      MainFormTest::SetUp();
    }
    m_laidOut = true;
    host.screen = scale == 1.0f ? QSize(1280, 1024) : QSize(800, 600);
    host.depth = depth;
    table_window::SizeTableWindow();
    table_window::ChooseDisplayScales();
    table_window::BuildImageTables();
    table_window::LayoutTableControls();
    table_window::LayoutCardAndInfoControls();
    table_window::InitSoundPaths();
    table_window::InitDirectSound(*form);
    table_view::InstallTableViewHandlers();
    form->SetWindowState(table_window::vbNormal);
    shared::g_bSystemSoundOn = shared::g_bVoiceOn = true;
    shared::g_sLobbyTitle = QStringLiteral("蔚可山庄");
    shared::g_atSeatHand[0].seatBit = 1;  // the own seat is seat bit 1
    table_view::ResetTableForNewHand();
    table_view::ResetSeatHands();
    sound->events.clear();
  }

  // The sounds started, in order: the file name (no folder) and where it
  // plays: "main" (full volume), "ch0-2" or "ch3" by its channel volume.
  QStringList Sounds() const {
    QStringList out;
    for (size_t i = 0; i < sound->events.size(); ++i) {
      const auto& e = sound->events[i];
      if (e.kind != RecordingSoundDevice::Event::Play) continue;
      QString where = QStringLiteral("?");
      if (i + 1 < sound->events.size() && sound->events[i + 1].kind == RecordingSoundDevice::Event::Volume) {
        const int v = sound->events[i + 1].value;
        where = v == 0       ? QStringLiteral("main")
                : v == -1200 ? QStringLiteral("ch3")
                             : QStringLiteral("ch0-2");
      }
      out << e.path.section(QLatin1Char('/'), -1) + QLatin1Char('@') + where;
    }
    return out;
  }

  // A deal frame of the own seat (bit 1) with these cards.
  static shared::MessageFrame DealFrame(const std::vector<shared::CardCode>& cards) {
    return shared::BuildDeal({.seatBit = 1, .cards = cards});
  }
  // A play frame of the seat bit with this type and these cards.
  static shared::MessageFrame PlayFrame(uint8_t seatBit, int type,
                                        const std::vector<shared::CardCode>& cards) {
    return shared::BuildPlayed({.seatBit = seatBit, .comboType = static_cast<uint8_t>(type), .cards = cards});
  }
  // Seat bits of the relative seats while the own seat bit is 1.
  static constexpr uint8_t kSeatBit[4] = {1, 2, 4, 8};

 private:
  bool m_laidOut = false;
};

}  // namespace testsupport
