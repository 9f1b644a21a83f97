// The table window as the start-up builds it, rendered under the offscreen
// platform for the screens that choose its size, scales and table picture.
// The pictures are saved under the build folder (renders/) for a look.
#include <QDir>

#include "shared/display_state.h"
#include "support/main_form_test.h"
#include "table_window/table_layout.h"
#include "table_window/window_size.h"

using namespace table_window;
using namespace shared;

namespace {

struct Screen {
  const char* name;
  QSize screen;
  int depth;
  QSize window;  // pixels
  QRect table;   // Pic1 in the window
  float scale;
  const char* picture;  // the design picture Pic1 shows
  bool framed;
};

const Screen kScreens[] = {
    {"1280x1024", {1280, 1024}, 32, {1040, 796}, {8, 20, 1024, 768}, 1.0f, "Pic1", true},
    {"1024x768", {1024, 768}, 32, {1024, 768}, {0, 0, 1024, 768}, 1.0f, "Pic1", false},
    {"800x600", {800, 600}, 32, {800, 600}, {0, 0, 800, 600}, 0.78125f, "Pic2", false},
    {"800x600x16", {800, 600}, 16, {800, 600}, {0, 0, 800, 600}, 0.78125f, "Pic7", false},
    {"1280x1024x16", {1280, 1024}, 16, {1040, 796}, {8, 20, 1024, 768}, 1.0f, "Pic6", true},
    // Framed in width only; fewer than 768 rows choose the reduced scale.
    {"1280x720", {1280, 720}, 32, {1040, 720}, {8, 0, 1024, 720}, 0.78125f, "Pic2", true},
};

// Names the screen in test names and failure messages, instead of its bytes.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class RenderTest : public testsupport::MainFormTest, public testing::WithParamInterface<Screen> {
 protected:
  // The start-up's part of the table window: size, scales, tables, layouts.
  QImage BuildAndRender(const Screen& s) {
    host.screen = s.screen;
    host.depth = s.depth;
    SizeTableWindow();
    ChooseDisplayScales();
    BuildImageTables();
    LayoutTableControls();
    LayoutCardAndInfoControls();
    const QImage shot = form->grab().toImage();
    QDir().mkpath(QStringLiteral(TC_RENDER_DIR));
    shot.save(QStringLiteral(TC_RENDER_DIR "/main_form_%1.png").arg(QLatin1String(s.name)));
    return shot;
  }
};

}  // namespace

TEST_P(RenderTest, WindowSizeScalesAndTableBackground) {
  const Screen& s = GetParam();
  const QImage shot = BuildAndRender(s);
  EXPECT_EQ(shot.size(), s.window);
  EXPECT_DOUBLE_EQ(form->Width(), s.window.width() * 15.0);
  EXPECT_DOUBLE_EQ(form->Height(), s.window.height() * 15.0);
  EXPECT_EQ(g_fScaleX, s.scale);
  EXPECT_EQ(g_fScaleY, s.scale);
  EXPECT_EQ(g_nColorDepth, s.depth);
  const platform::PictureBox& table = form->Pic1;
  EXPECT_EQ(QRectF(table.Left(), table.Top(), table.Width(), table.Height()), QRectF(s.table));

  // The table picture fills the surface; where no control lies its pixels show.
  const QImage want = DesignPicture(QLatin1String(s.picture));
  ASSERT_FALSE(want.isNull());
  EXPECT_EQ(want.size(), s.scale == 1.0f ? QSize(1024, 768) : QSize(800, 600));
  EXPECT_EQ(table.Picture().pixel(10, 10), want.pixel(10, 10));
  for (QPoint p : {QPoint(300, 250), QPoint(s.table.width() / 2, s.table.height() / 3), QPoint(700, 420)})
    EXPECT_EQ(shot.pixel(s.table.topLeft() + p), want.pixel(p)) << p.x() << "," << p.y();

  // The painted frame shows around the table only when the window is framed.
  EXPECT_EQ(!form->FramePicture().isNull(), s.framed);
  if (s.framed) {
    EXPECT_EQ(shot.pixel(3, 400), form->FramePicture().pixel(3, 400));
    EXPECT_EQ(qAlpha(form->FramePicture().pixel(3, 400)), 255);
  }
  if (s.table.top() > 0) {
    EXPECT_EQ(shot.pixel(500, 10), form->FramePicture().pixel(500, 10));  // title bar
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RenderTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::string("Screen") + info.param.name;
                         });
