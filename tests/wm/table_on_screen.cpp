/*
 * Builds the fixture for the window-manager tests on a private X display. One DisplayState per
 * process records whether that display came up, and RequirePrivateDisplay skips or fails a test
 * from it. SetUp writes a chat.ini into the temporary program folder, runs the real start-up from
 * a lobby command line and seats four players through the dispatcher. It then waits until both the
 * X server and Qt report the table mapped, placed at its twip geometry and active. The helpers
 * turn twips into whole pixels and read positions and stacking from the X server, and TearDown
 * deletes the windows made on first use before the base fixture runs.
 */
#include "wm/table_on_screen.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "chat/phrase_window.h"
#include "chat/speak_box.h"
#include "dispatch/dispatch_message.h"
#include "settings/dialect_list.h"
#include "settings/settings_dialog.h"
#include "settlement/record_windows.h"
#include "shared/messages.h"
#include "startup/form_load.h"

namespace wmtest {

using table_window::kTwipsPerPixel;

// A function-local static, built on the first call and shared by every test in the process.
DisplayState& CurrentDisplay() {
  static DisplayState state;
  return state;
}

void RequirePrivateDisplay() {
  const DisplayState& display = CurrentDisplay();
  // A missing Xvfb or openbox skips the test only outside CI; every other absence fails it with
  // the recorded problem.
  if (display.up) return;
  // CI installs both through scripts/setup: there their absence is a fault.
  if (display.missing && qEnvironmentVariable("CI") != QLatin1String("true"))
    GTEST_SKIP() << "Xvfb or openbox is not installed (scripts/setup installs them): "
                    "the window-manager tests are skipped";
  FAIL() << "no private display with a window manager: " << display.problem.toStdString();
}

namespace {

// Clears the global pointer as well, so a later test finds no stale window; a pointer already null
// is left as it is.
template <typename T>
void Delete(T*& window) {
  delete window;
  window = nullptr;
}

const QString kCommandLine = QStringLiteral("zhang$key$127.0.0.1$8000$一号房间$0$");

// Appends the active X window and the table's own id, so a failure shows which window holds focus.
QString TableReport(const QWidget& table) {
  return Describe(Report(table)) + QStringLiteral(", active window %1 (the table is %2)")
                                       .arg(ActiveWindow())
                                       .arg(static_cast<uint32_t>(table.winId()));
}

}  // namespace

void TableOnScreenTest::CreateWindows() { startup::CreateWindows(); }

void TableOnScreenTest::SetUp() {
  WindowsTest::SetUp();
  RequirePrivateDisplay();
  // A skip or failure inside RequirePrivateDisplay returns only from that function, so SetUp must
  // stop here itself.
  if (IsSkipped() || HasFatalFailure()) return;
  host.screen = QGuiApplication::primaryScreen()->size();
  host.depth = 24;
  host.commandLine = kCommandLine;
  host.programFolder = programFolder.path();
  // One phrase list with a single phrase, hello, in CRLF lines; the speech-bubble test says phrase
  // 1 of list 1.
  QFile phrases(programFolder.filePath(QStringLiteral("chat.ini")));
  ASSERT_TRUE(phrases.open(QIODevice::WriteOnly));
  phrases.write("[Phrase1]\r\nnum=1\r\n1=hello\r\n");
  phrases.close();
  // If the start-up ends the program it throws ProgramEnded, which becomes a failure here instead
  // of escaping the test.
  try {
    startup::Form_Load();
  } catch (const platform::ProgramEnded&) {
    FAIL() << "the start-up ended the program";
  }
  SeatFourPlayers();
  ASSERT_EQ(form->WindowState(), table_window::vbNormal);
  // The table's twip geometry as whole pixels, which is what the X server should report for it.
  const QRect want(Pixels(TableLeft(), TableTop()),
                   QSize(table_window::WholePixels(TableWidth()), table_window::WholePixels(TableHeight())));
  const bool shown = SpinUntil(
      [&] {
        const WindowReport r = Report(*form);
        // Qt too must have seen the window mapped and focused: until it has,
        // it holds back the table's own activation request, which would
        // undo a minimise sent in the meantime.
        return r.managed && r.viewable && r.rect == want &&
               ActiveWindow() == static_cast<uint32_t>(form->winId()) &&
               QApplication::activeWindow() == form.get();
      },
      kWindowManagerTimeoutMs);
  ASSERT_TRUE(shown) << "the table window should be shown at (" << want.x() << ", " << want.y() << ") "
                     << want.width() << " x " << want.height() << " and active; it is "
                     << TableReport(*form).toStdString();
}

void TableOnScreenTest::TearDown() {
  // The windows created on first use; the fixture below deletes the others.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<chat::SpeakBoxWindow*>(w)) delete w;
  Delete(chat::huifu);
  Delete(settlement::Information);
  Delete(settings::VosSet);
  Delete(settings::FrmDialect);
  Delete(settings::frmTiShi);
  WindowsTest::TearDown();
}

void TableOnScreenTest::SeatFourPlayers() {
  // Seats announced as single bits, one per player, sent through the same dispatcher the server's
  // messages reach.
  const uint8_t seats[] = {1, 2, 4, 8};
  for (uint8_t seat : seats) {
    shared::UserInfoFields user{.receiverSeatBit = 1,
                                .nickname = "nick" + std::to_string(seat),
                                .avatarCode = "m2",
                                .gold = 100,
                                .account = "acc" + std::to_string(seat),
                                .seatBit = seat,
                                .noItems = 1};
    dispatch::DispatchMessage(shared::BuildUserInfo(user));
  }
}

QPoint TableOnScreenTest::Pixels(double leftTwips, double topTwips) {
  return {table_window::WholePixels(leftTwips), table_window::WholePixels(topTwips)};
}

double TableOnScreenTest::TableLeft() const { return form->Left(); }
double TableOnScreenTest::TableTop() const { return form->Top(); }
double TableOnScreenTest::TableWidth() const { return form->Width(); }
double TableOnScreenTest::TableHeight() const { return form->Height(); }

// Pic1's pixel geometry turned into twips and offset by the table window's twip position.
QRectF TableOnScreenTest::SurfaceTwips() const {
  const auto& pic = form->Pic1;
  return {TableLeft() + pic.Left() * kTwipsPerPixel, TableTop() + pic.Top() * kTwipsPerPixel,
          pic.Width() * kTwipsPerPixel, pic.Height() * kTwipsPerPixel};
}

// Converts the window's pixel size to twips, adds half of what is left of the table's width and
// height to its left and top, and rounds to pixels.
QPoint TableOnScreenTest::CentredOverTable(QSize size) const {
  return Pixels(TableLeft() + (TableWidth() - size.width() * kTwipsPerPixel) / 2,
                TableTop() + (TableHeight() - size.height() * kTwipsPerPixel) / 2);
}

QPoint TableOnScreenTest::OnScreen(const QWidget& control) {
  const QWidget* window = control.window();
  // Takes the window's position from the X server and adds the control's centre mapped into window
  // coordinates.
  return Report(*window).rect.topLeft() + control.mapTo(window, control.rect().center());
}

void TableOnScreenTest::Click(const QWidget& control) {
  ASSERT_TRUE(control.isVisible());
  ASSERT_TRUE(ClickAt(OnScreen(control))) << "xdotool could not click (scripts/setup installs it)";
}

void TableOnScreenTest::ExpectInFrontAt(const QWidget* window, QPoint place) {
  ASSERT_NE(window, nullptr);
  // Passes when the window is visible, managed and viewable, is stacked above the table, and sits
  // within one pixel of the place on both axes.
  auto inFront = [&] {
    const WindowReport w = Report(*window), table = Report(*form);
    return window->isVisible() && w.managed && w.viewable && table.viewable &&
           w.stackIndex > table.stackIndex && std::abs(w.rect.x() - place.x()) <= 1 &&
           std::abs(w.rect.y() - place.y()) <= 1;
  };
  // Once there, it must stay there: the window manager may still restack it.
  const bool there = SpinUntil(inFront, kWindowManagerTimeoutMs);
  // The check runs again after the pause, so a window the manager restacks meanwhile fails.
  if (there) Settle(300);
  EXPECT_TRUE(there && inFront()) << window->windowTitle().toStdString()
                                  << " should be in front of the table at (" << place.x() << ", " << place.y()
                                  << "); it is " << Describe(Report(*window)).toStdString()
                                  << "; the table is " << TableReport(*form).toStdString();
}

}  // namespace wmtest
