#include "table_window/window_chrome.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

#include "platform/guard.h"
#include "shared/window_state.h"
#include "support/fake_item_plugin.h"
#include "support/main_form_test.h"
#include "support/spin.h"
#include "table_window/sound_playback.h"

using namespace table_window;
using namespace shared;

namespace {

QImage Swatch(QRgb color) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

class ChromeTest : public testsupport::MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    // Distinct pictures in the holders, so the tests can tell which one shows.
    for (auto* button : {&form->ImgClose, &form->ImgMin})
      for (int k = 1; k <= 3; ++k)
        (*button)[k].SetPicture(Swatch(qRgb(k * 60, button == &form->ImgMin ? 1 : 0, 0)));
    g_bFrameButtonsNormal = true;  // as the start-up leaves it
    PaintSkinFrame();
  }
  // Which holder's picture button element 0 shows: 1, 2, 3, or 0 for none of them.
  int Showing(platform::ControlArray<platform::Image>& button) const {
    for (int k = 1; k <= 3; ++k)
      if (button[0].Picture().cacheKey() == button[k].Picture().cacheKey()) return k;
    return 0;
  }
};

// A speech-bubble window as the chat subsystem makes them.
struct SpeakBox {
  SpeakBox() {
    window.setWindowTitle(QStringLiteral("speakbox"));
    window.show();
  }
  QWidget window;
};

}  // namespace

TEST_F(ChromeTest, PaintSkinFramePlacesButtonsStripAndCaptionInTwips) {
  struct Case {
    const char* name;
    platform::Control* control;
    double left, top, width, height;  // twips
  } cases[] = {
      {"ImgClose", &form->ImgClose[0], 15600 - 240 - 70, 25, 240, 240},
      {"ImgMin", &form->ImgMin[0], 15290 - 240 - 30, 25, 240, 240},
      {"LbMove", &form->LbMove, 290, 0, 15020 - 290, 290},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.control->Left(), c.left / 15);
    EXPECT_DOUBLE_EQ(c.control->Top(), c.top / 15);
    EXPECT_DOUBLE_EQ(c.control->Width(), c.width / 15);
    EXPECT_DOUBLE_EQ(c.control->Height(), c.height / 15);
  }
  EXPECT_DOUBLE_EQ(form->lcaption.Left(), 20);
  EXPECT_DOUBLE_EQ(form->lcaption.Top(), 25.0 / 15);
  EXPECT_EQ(form->lcaption.ForeColor(), 0xFFFFFFu);
  EXPECT_EQ(Showing(form->ImgClose), 1);
  EXPECT_EQ(Showing(form->ImgMin), 1);
  EXPECT_EQ(form->FramePicture().size(), QSize(1040, 796));
}

TEST_F(ChromeTest, PaintSkinFrameStretchesTheSkinPiecesOntoTheWindow) {
  // A skin whose columns and rows tell the pieces apart: left part red, middle green, right blue.
  QImage skin(46, 220, QImage::Format_RGB32);
  for (int y = 0; y < 220; ++y)
    for (int x = 0; x < 46; ++x)
      skin.setPixel(x, y,
                    x < 8    ? qRgb(255, 0, y < 20 ? 0 : 100)
                    : x < 38 ? qRgb(0, 255, y < 20 ? 0 : 100)
                             : qRgb(0, 0, 255));
  form->Skin.SetPicture(skin);
  PaintSkinFrame();
  const QImage& frame = form->FramePicture();
  EXPECT_EQ(frame.pixel(3, 5), qRgb(255, 0, 0));        // top-left corner
  EXPECT_EQ(frame.pixel(500, 10), qRgb(0, 255, 0));     // title bar, stretched from the middle
  EXPECT_EQ(frame.pixel(1036, 10), qRgb(0, 0, 255));    // top-right corner
  EXPECT_EQ(frame.pixel(3, 400), qRgb(255, 0, 100));    // left edge
  EXPECT_EQ(frame.pixel(500, 792), qRgb(0, 255, 100));  // bottom edge
  EXPECT_EQ(qAlpha(frame.pixel(500, 400)), 0);          // the table surface is not painted
}

// The window itself (no control) as it paints.
QImage PaintedWindow(QWidget& window) {
  QImage shot(window.size(), QImage::Format_ARGB32_Premultiplied);
  shot.fill(Qt::black);
  window.render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return shot;
}

// The window paints the frame pieces straight from the skin: pixel for pixel
// the frame picture laid over the window colour, its transparent skin pixels
// included, and cut where the window is narrower than the frame.
TEST_F(ChromeTest, TheWindowShowsTheFramePictureOverItsColour) {
  QImage skin(46, 220, QImage::Format_ARGB32);
  for (int y = 0; y < 220; ++y)
    for (int x = 0; x < 46; ++x)
      skin.setPixel(x, y, (x + y) % 5 == 0 ? qRgba(0, 0, 0, 0) : qRgb(x * 5, y, 90));
  form->Skin.SetPicture(skin);
  PaintSkinFrame();
  for (const int width : {1040, 800}) {
    SCOPED_TRACE(width);
    form->SetWidth(width * 15.0);
    QImage want(form->size(), QImage::Format_ARGB32_Premultiplied);
    want.fill(form->palette().color(QPalette::Button));
    QPainter(&want).drawImage(0, 0, form->FramePicture());
    EXPECT_TRUE(PaintedWindow(*form) == want);
  }
}

TEST_F(ChromeTest, OneFlagServesBothButtons) {
  ImgClose_MouseMove(0, 0, 0, 1, 1);
  EXPECT_EQ(Showing(form->ImgClose), 2);
  ImgMin_MouseMove(0, 0, 0, 1, 1);  // without crossing the frame between the two
  EXPECT_EQ(Showing(form->ImgMin), 1);
  Form_MouseMove(0, 0, 100, 100);  // across the frame
  EXPECT_EQ(Showing(form->ImgClose), 1);
  ImgMin_MouseMove(0, 0, 0, 1, 1);
  EXPECT_EQ(Showing(form->ImgMin), 2);
  LbMove_MouseMove(0, 0, 5, 5);  // the drag strip resets too
  EXPECT_EQ(Showing(form->ImgMin), 1);
  EXPECT_TRUE(g_bFrameButtonsNormal);
  ImgClose_MouseMove(2, 0, 0, 1, 1);  // only element 0 acts
  EXPECT_TRUE(g_bFrameButtonsNormal);
}

TEST_F(ChromeTest, PressAndReleaseOnCloseShowPressedThenHoverThenOpenTheExitDialog) {
  std::vector<int> clicked;
  form->AnNiu.Click = [&](int index) { clicked.push_back(index); };
  std::vector<int> seen;
  ImgClose_MouseMove(0, 0, 0, 1, 1);
  seen.push_back(Showing(form->ImgClose));
  ImgClose_MouseDown(0, platform::vbLeftButton, 0, 1, 1);
  seen.push_back(Showing(form->ImgClose));
  ImgClose_MouseUp(0, platform::vbLeftButton, 0, 1, 1);
  seen.push_back(Showing(form->ImgClose));
  ImgClose_Click(0);
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(clicked, std::vector<int>{8});
}

TEST_F(ChromeTest, MinimiseButtonMinimisesAndHidesTheChatAndSettingsWindows) {
  QStringList hidden;
  form->neighbours.HideTalk = [&] { hidden << "Talk"; };
  form->neighbours.HideHuifu = [&] { hidden << "huifu"; };
  form->neighbours.HideVosSet = [&] { hidden << "VosSet"; };
  form->SetWindowState(vbNormal);
  ImgMin_Click(0);
  EXPECT_EQ(form->WindowState(), vbMinimized);
  EXPECT_EQ(hidden, (QStringList{"Talk", "huifu", "VosSet"}));
}

TEST_F(ChromeTest, DragStripActsOnlyForTheLeftButton) {
  QStringList hidden;
  form->neighbours.HideTalk = [&] { hidden << "Talk"; };
  form->neighbours.HideHuifu = [&] { hidden << "huifu"; };
  LbMove_MouseDown(platform::vbRightButton, 0, 5, 5);
  EXPECT_TRUE(hidden.isEmpty());
  EXPECT_NE(form->LbMove.cursor().shape(), Qt::SizeAllCursor);
  LbMove_MouseDown(platform::vbLeftButton, 0, 5, 5);
  EXPECT_EQ(hidden, (QStringList{"Talk", "huifu"}));
  EXPECT_EQ(form->LbMove.cursor().shape(), Qt::SizeAllCursor);
  LbMove_MouseMove(0, 0, 5, 5);
  EXPECT_EQ(form->LbMove.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ChromeTest, MinimisingHidesBubblesAndTheBombAndStopsTheMainSound) {
  SpeakBox a, b;
  QWidget other;
  other.setWindowTitle(QStringLiteral("Talk"));
  other.show();
  InitDirectSound(*form);
  form->SetWindowState(vbNormal);
  PlaySoundFile("music", true);
  form->bombPlayer.SetVisible(true);
  form->SetWindowState(vbMinimized);
  EXPECT_FALSE(a.window.isVisible());
  EXPECT_FALSE(b.window.isVisible());
  EXPECT_TRUE(other.isVisible());
  EXPECT_FALSE(form->bombPlayer.Visible());
  EXPECT_TRUE(sound->Playing().empty());
}

TEST_F(ChromeTest, ShowingAgainMinimisesTheLobbyAndEndsTheBossKeyState) {
  g_sLobbyTitle = QStringLiteral("蔚可山庄");
  g_bFastTurn = g_bBossKeyHidden = g_bIdleAfterBossKey = true;
  g_nCountdownReset = 1;
  g_nTimeoutCount = 3;
  testsupport::FakeItemPluginUp plugin(host);
  std::vector<QWidget*> fadesStopped;
  form->neighbours.StopSpeakBoxFade = [&](QWidget& box) { fadesStopped.push_back(&box); };
  SpeakBox bubble;
  form->SetWindowState(vbNormal);
  EXPECT_EQ(lobby.SysCommands(), std::vector<int32_t>{platform::SC_MINIMIZE});
  EXPECT_FALSE(g_bFastTurn || g_bBossKeyHidden || g_bIdleAfterBossKey);
  EXPECT_EQ(g_nCountdownReset, 20);
  EXPECT_EQ(g_nTimeoutCount, 0);
  EXPECT_EQ(plugin.control.calls, std::vector<std::string>{"FixBuffPos"});
  EXPECT_EQ(fadesStopped, std::vector<QWidget*>{&bubble.window});
  EXPECT_FALSE(bubble.window.isVisible());
  EXPECT_EQ(bubble.window.windowOpacity(), 0.0);
  EXPECT_TRUE(bubble.window.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(ChromeTest, ShowingAgainWithTheLobbyGoneEndsTheProgram) {
  g_sLobbyTitle = QStringLiteral("蔚可山庄");
  lobby.windows.clear();
  EXPECT_THROW(form->SetWindowState(vbNormal), platform::ProgramEnded);
  EXPECT_TRUE(host.ended);
}

TEST_F(ChromeTest, SettingTheSameStateAgainRunsNoResize) {
  g_sLobbyTitle = QStringLiteral("蔚可山庄");
  form->SetWindowState(vbNormal);
  form->SetWindowState(vbNormal);
  EXPECT_EQ(lobby.SysCommands().size(), 1u);
}

TEST_F(ChromeTest, TheWindowSystemsStateChangesReachTheResizeHandling) {
  g_sLobbyTitle = QStringLiteral("蔚可山庄");
  form->Show();  // designed minimised: the first showing runs the minimised branch
  EXPECT_TRUE(lobby.SysCommands().empty());
  form->showNormal();  // as the task bar would restore it
  EXPECT_EQ(form->WindowState(), vbNormal);
  EXPECT_EQ(lobby.SysCommands(), std::vector<int32_t>{platform::SC_MINIMIZE});
  form->showMinimized();
  EXPECT_EQ(form->WindowState(), vbMinimized);
  EXPECT_EQ(lobby.SysCommands().size(), 1u);
}

namespace {

// A table window whose native window the test makes anew, as Qt does when the
// first web page is added to it; the new window comes up normal.
class RemadeForm : public MainFormWindow {
 public:
  void MakeNativeWindowAnew() {
    hide();
    destroy();
    create();
    setWindowState(Qt::WindowNoState);
    show();
  }
};

}  // namespace

TEST_F(ChromeTest, AWindowMadeAnewKeepsTheTablesState) {
  g_sLobbyTitle = QStringLiteral("蔚可山庄");
  form.reset();
  auto* remade = new RemadeForm;
  form.reset(remade);
  remade->Show();
  remade->MakeNativeWindowAnew();
  EXPECT_EQ(remade->WindowState(), vbMinimized);
  bool done = false;
  QTimer::singleShot(0, [&] { done = true; });
  testsupport::SpinUntil([&] { return done; });
  EXPECT_TRUE(remade->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(lobby.SysCommands(), std::vector<int32_t>{});  // the table was never restored
  host.Advance(2000);                                      // the window system's own changes count again
  remade->showNormal();                                    // as the task bar would restore it
  EXPECT_EQ(remade->WindowState(), vbNormal);
}
