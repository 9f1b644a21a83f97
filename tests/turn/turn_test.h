#pragma once
// The fixture of the turn's tests: the table of the table display's tests
// with the windows over it (score board, history, chat history, exit and
// notice dialogs; the settings windows once used), an own hand laid out on its row, and the frames queued
// for the server.
#include <vector>

#include "chat/talk_window.h"
#include "services/exit_dialog.h"
#include "services/net_rings.h"
#include "services/notice_dialog.h"
#include "settings/dialect_list.h"
#include "settings/settings_dialog.h"
#include "settlement/record_windows.h"
#include "shared/client_messages.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_view/card_pictures.h"
#include "table_view/hand_sort.h"
#include "table_view_test.h"
#include "turn/illegal_play_notice.h"
#include "turn/reading_chooser.h"
#include "turn/turn_handlers.h"
#include "turn/turn_hooks.h"

namespace testsupport {

class TurnTest : public TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    Prepare(1.0f);
  }
  void TearDown() override {
    turn::UnloadReadingChooser();
    turn::turnHooks = {};
    for (QWidget** w :
         {reinterpret_cast<QWidget**>(&services::frmExit),
          reinterpret_cast<QWidget**>(&services::frmOtherExit),
          reinterpret_cast<QWidget**>(&settlement::Score), reinterpret_cast<QWidget**>(&settlement::Hero),
          reinterpret_cast<QWidget**>(&chat::Talk), reinterpret_cast<QWidget**>(&settings::VosSet),
          reinterpret_cast<QWidget**>(&settings::FrmDialect),
          reinterpret_cast<QWidget**>(&settings::frmTiShi)}) {
      delete *w;
      *w = nullptr;
    }
    TableViewTest::TearDown();
  }

  // The table laid out at scale, the windows over it, the turn's handlers,
  // the player logged in.
  void Prepare(float scale) {
    // The dialogs belong to the table window that a new layout replaces.
    delete services::frmExit;
    delete services::frmOtherExit;
    services::frmExit = nullptr;
    services::frmOtherExit = nullptr;
    TableViewTest::Prepare(scale);
    settlement::CreateRecordWindows();
    chat::CreateTalkWindow();
    if (!services::frmExit) services::frmExit = new services::ExitDialog;
    if (!services::frmOtherExit) services::frmOtherExit = new services::NoticeDialog;
    turn::InstallTurnHandlers();
    shared::g_bLoggedIn = true;
    services::ResetNetRings();
  }

  // The own hand: slot k holds cards[k] in picture k, laid out on the row
  // as the deal leaves it, face drawn.
  void Hand(const std::vector<shared::CardCode>& cards) {
    using namespace shared;
    SeatHand& own = g_atSeatHand[0];
    own.cardCount = static_cast<int16_t>(cards.size());
    const int n = own.cardCount;
    for (int k = 0; k < n; ++k) {
      own.cards[k] = {cards[k], static_cast<int16_t>(k)};
      platform::Image& p = form->cardImage0[k];
      table_view::DrawCardImage(0, static_cast<int16_t>(k), CardPictureIndex(cards[k]));
      p.SetLeft(table_view::OwnRowLeft(n, k, p.Width()));
      p.SetTop(g_nHandTop);
      p.SetVisible(true);
      p.ZOrder(0);
    }
  }
  // Raises own slots as a click does.
  void Raise(const std::vector<int>& picks) {
    for (int k : picks) {
      platform::Image& p = form->cardImage0[shared::g_atSeatHand[0].cards[k].imageIndex];
      p.SetTop(shared::g_nHandTop - p.Height() / 5);
    }
  }
  // The ranks of the raised own cards, in slot order.
  std::vector<int> RaisedRanks() const {
    std::vector<int> out;
    const auto& own = shared::g_atSeatHand[0];
    for (int k = 0; k < own.cardCount; ++k)
      if (form->cardImage0[own.cards[k].imageIndex].Top() < shared::g_nHandTop)
        out.push_back(shared::CardRank(own.cards[k].code));
    return out;
  }
  // Opens the own turn as the play relay does: the clock runs, play, hint
  // (and pass when following) are shown.
  void OpenTurn(int lastType = 0, std::vector<shared::CardCode> lastCards = {}) {
    using namespace shared;
    g_bMyTurn = g_bCanPlay = g_bTurnOpen = true;
    g_vTurnClockOn = true;
    g_nCountdown = 15;
    g_nCountdownReset = 20;
    g_vLastPlayType = static_cast<int16_t>(lastType);
    g_nLastPlayCount = static_cast<int16_t>(lastCards.size());
    for (size_t i = 0; i < lastCards.size(); ++i) g_anLastPlayCards[i] = lastCards[i];
    form->Number.SetVisible(true);
    form->Time_Img.SetVisible(true);
    for (int i = 0; i <= 2; ++i) {
      form->Operation[i].SetVisible(i < 2 || lastType != 0);
      form->Operation[i].SetEnabled(i < 2 || lastType != 0);
    }
  }
  // Every frame queued so far, in order.
  static std::vector<shared::MessageFrame> Queued() {
    std::vector<shared::MessageFrame> out;
    shared::MessageFrame f;
    while (services::TakeQueuedFrame(f)) out.push_back(f);
    return out;
  }
};

}  // namespace testsupport
