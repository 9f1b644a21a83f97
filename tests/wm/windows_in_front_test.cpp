// Every window the table opens comes up in front of the table window, at the
// place its opening gives it, as openbox stacks and places it; read from the
// X server's stacking list and the windows' geometry. Each opening is the one
// a player's click reaches: a real click where the table has a button, the
// procedure that the play or the server's message calls otherwise.
#include <gtest/gtest.h>

#include <algorithm>

#include "chat/phrase_window.h"
#include "chat/speak_box.h"
#include "chat/talk_window.h"
#include "dispatch/dispatch_message.h"
#include "services/exit_dialog.h"
#include "services/notice_dialog.h"
#include "settings/dialect_list.h"
#include "settings/settings_dialog.h"
#include "settlement/record_windows.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "turn/illegal_play_notice.h"
#include "turn/reading_chooser.h"
#include "wm/table_on_screen.h"

namespace wmtest {
namespace {

using namespace shared;

enum AnNiuButton { kChatHistory = 1, kSettings = 3, kRecord = 5, kHistory = 6, kExit = 8 };

class WindowsInFront : public TableOnScreenTest {
 public:
  bool FullScale() const { return g_fScaleX >= 1.0f; }
  const QWidget* Table() { return form.get(); }
  void DragBy(const QWidget* window, QPoint inside, QPoint by);

  // Settings: its right edge on the table surface's, its bottom 1700 x sx
  // twips above the surface's bottom (3105 x 4710 twips).
  const QWidget* OpenSettings() {
    Click(form->AnNiu[kSettings]);
    return settings::VosSet;
  }
  QPoint SettingsPlace() const {
    const QRectF s = SurfaceTwips();
    return Pixels(s.right() - 3105, s.bottom() - 4710 - 1700 * g_fScaleX);
  }

  const QWidget* OpenScore() {
    Click(form->AnNiu[kRecord]);
    return settlement::Score;
  }
  QPoint ScorePlace() const { return CentredOverTable({615, 429}); }

  const QWidget* OpenHistory() {
    Click(form->AnNiu[kHistory]);
    return settlement::Hero;
  }
  QPoint HistoryPlace() const { return CentredOverTable({659, 385}); }

  // The chat history and the quick phrases: 0.3 of the surface's width and
  // 0.685 of its height into it.
  QPoint PhrasePlace() const {
    const QRectF s = SurfaceTwips();
    return Pixels(s.left() + 0.3 * s.width(), s.top() + 0.685 * s.height());
  }
  const QWidget* OpenChatHistory() {
    Click(form->AnNiu[kChatHistory]);
    return chat::Talk;
  }
  const QWidget* OpenQuickPhrases() {
    Click(form->imgword1);
    return chat::huifu;
  }

  // The dialect list from the settings' dialect row; its top counts from
  // the top of the screen.
  const QWidget* OpenDialectList() {
    const QWidget* vosSet = OpenSettings();
    ExpectInFrontAt(vosSet, SettingsPlace());
    Click(settings::VosSet->Command2[0]);
    return settings::FrmDialect;
  }
  QPoint DialectListPlace() const {
    const double top = (FullScale() ? 0.298 : 0.14) * TableHeight();
    const double left = TableLeft() + form->Pic1.Left() * table_window::kTwipsPerPixel +
                        std::floor(std::nearbyint(2 * TableWidth()) / 3) +
                        (FullScale() ? 1750 : 780) * g_fScaleX;
    return Pixels(left, top);
  }

  const QWidget* OpenExitDialog() {
    Click(form->AnNiu[kExit]);
    return services::frmExit;
  }
  QPoint ExitDialogPlace() const { return CentredOverTable({295, 164}); }

  // The server closes the table: the notice explains why.
  const QWidget* OpenNotice() {
    dispatch::DispatchMessage(BuildForcedEnd("\xB7\xFE\xCE\xF1\xC6\xF7\xCE\xAC\xBB\xA4"));
    return services::frmOtherExit;
  }
  QPoint NoticePlace() const { return CentredOverTable({295, 163}); }

  // The selection has no reading: the play shows the illegal-play notice.
  const QWidget* OpenIllegalPlayNotice() {
    turn::ShowChuPai();
    return turn::ChuPai;
  }
  QPoint IllegalPlayNoticePlace() const { return CentredOverTable({176, 63}); }

  // Two readings of the raised cards: the play opens the chooser.
  const QWidget* OpenReadingChooser() {
    g_nReadingCount = 2;
    turn::OpenReadingChooser(5);
    return turn::frmSelect;
  }
  QPoint ReadingChooserPlace() const {
    return CentredOverTable(FullScale() ? QSize(277, 199) : QSize(216, 155));
  }

  // The pointer rests on the left player's head: the player card opens at the
  // surface's left edge, 0.11 of the table window's height down.
  const QWidget* OpenPlayerCard() {
    form->Tou.MouseMove(1, 0, 0, 1, 1);
    return settlement::Information;
  }
  QPoint PlayerCardPlace() const {
    const QRectF s = SurfaceTwips();
    return Pixels(s.left(), s.top() + 0.11 * TableHeight());
  }

  // The top player says a quick phrase: the bubble over that seat.
  const QWidget* OpenSpeechBubble() {
    dispatch::DispatchMessage(
        BuildChat({.seatBit = 4, .phraseList = 1, .phraseNo = 1, .text = "nick4: hello"}));
    return chat::FindSpeakBox(2);
  }
  QPoint SpeechBubblePlace() const {
    const QRectF s = SurfaceTwips();
    return Pixels(TableLeft() + 6150 * g_fScaleX, s.top() + 0.11 * s.height() + 80 * g_fScaleY);
  }
};

struct Opening {
  const char* window;
  const QWidget* (WindowsInFront::*open)();
  QPoint (WindowsInFront::*place)() const;
};

const Opening kOpenings[] = {
    {"settings", &WindowsInFront::OpenSettings, &WindowsInFront::SettingsPlace},
    {"score board", &WindowsInFront::OpenScore, &WindowsInFront::ScorePlace},
    {"history", &WindowsInFront::OpenHistory, &WindowsInFront::HistoryPlace},
    {"chat history", &WindowsInFront::OpenChatHistory, &WindowsInFront::PhrasePlace},
    {"quick phrases", &WindowsInFront::OpenQuickPhrases, &WindowsInFront::PhrasePlace},
    {"dialect list", &WindowsInFront::OpenDialectList, &WindowsInFront::DialectListPlace},
    {"exit dialog", &WindowsInFront::OpenExitDialog, &WindowsInFront::ExitDialogPlace},
    {"notice dialog", &WindowsInFront::OpenNotice, &WindowsInFront::NoticePlace},
    {"illegal-play notice", &WindowsInFront::OpenIllegalPlayNotice, &WindowsInFront::IllegalPlayNoticePlace},
    {"reading chooser", &WindowsInFront::OpenReadingChooser, &WindowsInFront::ReadingChooserPlace},
    {"player card", &WindowsInFront::OpenPlayerCard, &WindowsInFront::PlayerCardPlace},
    {"speech bubble", &WindowsInFront::OpenSpeechBubble, &WindowsInFront::SpeechBubblePlace},
};

// The window's name in the test's listing.
void PrintTo(const Opening& o, std::ostream* os) { *os << o.window; }

class EachWindow : public WindowsInFront, public ::testing::WithParamInterface<Opening> {};

TEST_P(EachWindow, OpensInFrontOfTheTableAtItsPlace) {
  const Opening& o = GetParam();
  const QWidget* window = (this->*o.open)();
  if (HasFatalFailure()) return;
  ExpectInFrontAt(window, (this->*o.place)());
}

// A test name from the window's name: its letters and digits.
template <typename Param>
std::string NameOf(const ::testing::TestParamInfo<Param>& info) {
  std::string name;
  for (const char* c = info.param.window; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Table, EachWindow, ::testing::ValuesIn(kOpenings), NameOf<Opening>);

// The close pictures sit over the drawn buttons at the window's top right: a
// click there hides the window.
TEST_F(WindowsInFront, TheScoreBoardsClosePictureHidesIt) {
  const QWidget* score = OpenScore();
  ExpectInFrontAt(score, ScorePlace());
  Click(settlement::Score->Image1[1]);
  EXPECT_TRUE(
      SpinUntil([&] { return !score->isVisible() && !Report(*score).viewable; }, kWindowManagerTimeoutMs));
}

TEST_F(WindowsInFront, TheHistorysClosePictureHidesIt) {
  const QWidget* hero = OpenHistory();
  ExpectInFrontAt(hero, HistoryPlace());
  Click(settlement::Hero->Image1[1]);
  EXPECT_TRUE(
      SpinUntil([&] { return !hero->isVisible() && !Report(*hero).viewable; }, kWindowManagerTimeoutMs));
}

// The forced end shows the score list and then the notice over it.
TEST_F(WindowsInFront, AForcedEndShowsTheHistoryAndTheNotice) {
  const QWidget* notice = OpenNotice();
  ExpectInFrontAt(settlement::Hero, HistoryPlace());
  ExpectInFrontAt(notice, NoticePlace());
}

// The server ends the table while it is minimised: the notice still shows,
// so that the player can confirm it and go back to the lobby.
TEST_F(WindowsInFront, TheNoticeShowsOverAMinimisedTable) {
  form->SetWindowState(table_window::vbMinimized);
  ASSERT_TRUE(SpinUntil([&] { return !Report(*form).viewable; }, kWindowManagerTimeoutMs));
  const QWidget* notice = OpenNotice();
  const QPoint place = NoticePlace();
  EXPECT_TRUE(SpinUntil(
      [&] {
        const WindowReport r = Report(*notice);
        return r.managed && r.viewable && std::abs(r.rect.x() - place.x()) <= 1 &&
               std::abs(r.rect.y() - place.y()) <= 1;
      },
      kWindowManagerTimeoutMs))
      << "the notice is " << Describe(Report(*notice)).toStdString();
}

// The settlement shows the score board where it last was: first at (256, 174),
// or, where the board would run off the screen's work area there, as near to
// it as the whole board shows, its close picture within reach.
TEST_F(WindowsInFront, TheSettlementShowsTheScoreBoardInFrontWhollyOnTheScreen) {
  for (uint8_t seat : {1, 2, 4, 8}) {
    SettlementFields result;
    result.seatBit = seat;
    result.roomStake = 100;
    for (int k = 0; k < 13; ++k) result.cards[k] = static_cast<CardCode>((3 + k) << 8 | 1);  // all played
    dispatch::DispatchMessage(BuildSettlement(result));
  }
  const QRect area = WorkArea();
  ASSERT_FALSE(area.isEmpty());
  const int right = area.x() + area.width(), bottom = area.y() + area.height();
  const QPoint place(std::min(256, right - 615), std::min(174, bottom - 429));
  ExpectInFrontAt(settlement::Score, place);
  const QRect board = Report(*settlement::Score).rect;
  EXPECT_TRUE(area.contains(board)) << "the board is at (" << board.x() << ", " << board.y() << ") "
                                    << board.width() << " x " << board.height() << "; the work area ends at ("
                                    << right << ", " << bottom << ")";
  Click(settlement::Score->Image1[1]);
  EXPECT_TRUE(
      SpinUntil([&] { return !settlement::Score->isVisible() && !Report(*settlement::Score).viewable; },
                kWindowManagerTimeoutMs));
}

// Dragging by the window's own surface (the score board's background, the
// table's title strip) moves the window only while the left button is held:
// a plain click there leaves it where it is, and the next click is a click.
struct DragSurface {
  const char* window;
  const QWidget* (WindowsInFront::*open)();
  QPoint inside;  // a point of the drag surface [window pixels]
};

const DragSurface kDragSurfaces[] = {
    {"score board", &WindowsInFront::OpenScore, {300, 30}},
    {"history", &WindowsInFront::OpenHistory, {300, 20}},
    {"table", &WindowsInFront::Table, {400, 8}},
};

void PrintTo(const DragSurface& d, std::ostream* os) { *os << d.window; }

// Drags window with the left button held down at inside [window pixels] by
// the given distance [pixels] and releases the button there.
void WindowsInFront::DragBy(const QWidget* window, QPoint inside, QPoint by) {
  ASSERT_TRUE(SpinUntil([&] { return Report(*window).viewable; }, kWindowManagerTimeoutMs));
  Settle(200);
  const QPoint at = Report(*window).rect.topLeft();
  const QPoint from = at + inside;
  ASSERT_TRUE(PressAt(from));
  // The window manager takes the pointer at the first move with the button
  // held; the window follows the moves after that.
  bool following = false;
  for (int k = 1; k <= 20 && !following; ++k) {
    ASSERT_TRUE(MovePointer(from + QPoint(k % 2 ? -2 : 2, k % 2 ? 2 : -2)));
    following = SpinUntil([&] { return Report(*window).rect.topLeft() != at; }, 200);
  }
  ASSERT_TRUE(MovePointer(from + by));
  const bool there =
      SpinUntil([&] { return (Report(*window).rect.topLeft() - (at + by)).manhattanLength() <= 6; },
                kWindowManagerTimeoutMs);
  ASSERT_TRUE(Release());
  Settle(300);
  ASSERT_TRUE(following && there) << "the window is at (" << Report(*window).rect.x() << ", "
                                  << Report(*window).rect.y() << ")";
}

class EachDragSurface : public WindowsInFront, public ::testing::WithParamInterface<DragSurface> {
 protected:
  void SetUp() override {
    WindowsInFront::SetUp();
    if (!HasFatalFailure() && !IsSkipped() && !FullScale() && GetParam().open == &WindowsInFront::Table)
      GTEST_SKIP() << "a table that fills the screen has no title strip";
  }
};

TEST_P(EachDragSurface, AClickLeavesTheWindowWhereItIs) {
  const QWidget* window = (this->*GetParam().open)();
  ASSERT_TRUE(SpinUntil([&] { return Report(*window).viewable; }, kWindowManagerTimeoutMs));
  Settle(200);
  const QPoint at = Report(*window).rect.topLeft();
  ASSERT_TRUE(ClickAt(at + GetParam().inside));
  Settle(300);
  ASSERT_TRUE(MovePointer(at + GetParam().inside + QPoint(150, 60)));
  Settle(300);
  EXPECT_EQ(Report(*window).rect.topLeft(), at) << "the window followed the pointer after a click";
}

TEST_P(EachDragSurface, AHeldButtonDragsTheWindow) {
  const QWidget* window = (this->*GetParam().open)();
  DragBy(window, GetParam().inside, QPoint(-40, 30));
}

INSTANTIATE_TEST_SUITE_P(Table, EachDragSurface, ::testing::ValuesIn(kDragSurfaces), NameOf<DragSurface>);

// After the player has dragged the table by its title strip, the windows
// placed from the table's position open by the table where it now stands.
TEST_F(WindowsInFront, WindowsOpenByTheTableWhereItWasDragged) {
  if (!FullScale()) GTEST_SKIP() << "a table that fills the screen has no title strip";
  DragBy(Table(), {400, 8}, {-60, 45});
  if (HasFatalFailure()) return;
  // The table's place as the X server has it, and the surface on it [twips].
  const QPoint table = Report(*form).rect.topLeft();
  const auto& pic = form->Pic1;
  const double left = (table.x() + pic.Left()) * table_window::kTwipsPerPixel;
  const double top = (table.y() + pic.Top()) * table_window::kTwipsPerPixel;
  const double width = pic.Width() * table_window::kTwipsPerPixel;
  const double height = pic.Height() * table_window::kTwipsPerPixel;
  ExpectInFrontAt(OpenChatHistory(), Pixels(left + 0.3 * width, top + 0.685 * height));
  ExpectInFrontAt(OpenSettings(), Pixels(left + width - 3105, top + height - 4710 - 1700 * g_fScaleX));
}

// Makes a window's native window anew as Qt does when the first widget that
// draws through OpenGL (the web pane) joins it: destroyed, created again and
// shown again. destroy and create are QWidget's own, reached from a subclass.
struct NativeWindow : QWidget {
  static void MakeAnew(QWidget& window) {
    window.hide();
    (window.*&NativeWindow::destroy)(true, true);
    (window.*&NativeWindow::create)(0, true, true);
    window.show();
  }
};

// The first advertisement page makes the table's native window anew: the
// windows open over the table are owned by the new window and stay in front.
TEST_F(WindowsInFront, OpenWindowsStayOwnedWhenTheTablesWindowIsMadeAnew) {
  const QWidget* settings = OpenSettings();
  ExpectInFrontAt(settings, SettingsPlace());
  const QWidget* history = OpenHistory();
  ExpectInFrontAt(history, HistoryPlace());
  const auto before = static_cast<uint32_t>(form->winId());
  NativeWindow::MakeAnew(*form);
  const auto table = static_cast<uint32_t>(form->winId());
  ASSERT_NE(table, before);
  ASSERT_TRUE(SpinUntil([&] { return Report(*form).viewable; }, kWindowManagerTimeoutMs));
  const std::pair<const QWidget*, QPoint> opened[] = {{settings, SettingsPlace()}, {history, HistoryPlace()}};
  for (const auto& [window, place] : opened) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    const auto id = static_cast<uint32_t>(window->winId());
    EXPECT_TRUE(SpinUntil([&] { return TransientFor(id) == table; }, kWindowManagerTimeoutMs))
        << "owned by " << TransientFor(id) << ", the table is " << table;
    ExpectInFrontAt(window, place);
  }
}

}  // namespace
}  // namespace wmtest
