// Pictures are decoded when a control first shows them, once for all the
// controls that show them, and let go when none shows them any more; the
// table backgrounds that the scale and the colour depth do not choose are
// never decoded.
#include <QTest>
#include <map>

#include "platform/std_picture.h"
#include "shared/display_state.h"
#include "support/main_form_test.h"
#include "table_window/gif_loader.h"
#include "table_window/table_layout.h"
#include "table_window/window_size.h"

using namespace table_window;

namespace {

const char* const kBackgrounds[] = {"Pic1", "Pic2", "Pic3", "Pic4", "Pic5", "Pic6", "Pic7"};

std::map<std::string, int> BackgroundDecodes() {
  std::map<std::string, int> decodes;
  for (const char* name : kBackgrounds)
    decodes[name] = DesignPictureObject(QLatin1String(name)).TimesDecoded();
  return decodes;
}

class LazyPictures : public testsupport::MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    platform::ForgetRecentPictures();
  }
  // The start-up's part of the table window, without showing it.
  void Build(QSize screen, int depth) {
    host.screen = screen;
    host.depth = depth;
    SizeTableWindow();
    ChooseDisplayScales();
    BuildImageTables();
    LayoutTableControls();
    LayoutCardAndInfoControls();
  }
};

struct Screen {
  const char* name;
  QSize screen;
  int depth;
  const char* background;  // the design picture the table shows
};

const Screen kScreens[] = {
    {"Full", {1280, 1024}, 32, "Pic1"},
    {"Reduced", {800, 600}, 32, "Pic2"},
    {"Full16", {1280, 1024}, 16, "Pic6"},
    {"Reduced16", {800, 600}, 16, "Pic7"},
};

class ChosenBackground : public LazyPictures, public testing::WithParamInterface<Screen> {};

}  // namespace

// (On a larger screen the frame is painted from Skin at once.)
TEST_F(LazyPictures, BuildingTheWindowDecodesNoPicture) {
  form.reset();
  platform::ForgetRecentPictures();
  const qsizetype before = platform::DecodedPictureBytes();
  const std::map<std::string, int> decodes = BackgroundDecodes();
  form = std::make_unique<MainFormWindow>();
  Build({1024, 768}, 32);
  const qsizetype icon = 32 * 32 * 4;  // the window's icon: the window shows it at once
  EXPECT_EQ(platform::DecodedPictureBytes() - before, icon);
  EXPECT_EQ(BackgroundDecodes(), decodes);
  // The sizes are there all the same: the start button takes its picture's.
  const QSize start = QImage::fromData(ReadGifResource(154), "GIF").size();
  EXPECT_EQ(form->AnNiu[2].PictureResource(), 154);
  EXPECT_DOUBLE_EQ(form->AnNiu[2].Width(), start.width());
  EXPECT_DOUBLE_EQ(form->AnNiu[2].Height(), start.height());
  EXPECT_FALSE(form->AnNiu[2].PictureObject().Decoded());
}

TEST_P(ChosenBackground, OnlyTheChosenBackgroundIsDecoded) {
  const Screen& s = GetParam();
  std::map<std::string, int> want = BackgroundDecodes();
  Build(s.screen, s.depth);
  (void)form->grab();
  EXPECT_TRUE(form->Pic1.PictureObject() == DesignPictureObject(QLatin1String(s.background)));
  want[s.background] += 1;
  EXPECT_EQ(BackgroundDecodes(), want);
  (void)form->grab();
  EXPECT_EQ(BackgroundDecodes(), want);  // held while shown: not decoded again
}

INSTANTIATE_TEST_SUITE_P(Screens, ChosenBackground, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(LazyPictures, OneCardFaceIsDecodedOnceForAllItsCards) {
  Build({1280, 1024}, 32);
  constexpr int16_t kFace = 27;  // the jack of clubs
  const platform::StdPicture face = GifPictureObject(kFace);
  const int before = face.TimesDecoded();
  for (int k = 0; k < 6; ++k) {
    platform::Image& card = form->cardImage0[k];
    ASSERT_EQ(LoadGifResourceInto(kFace, QStringLiteral("GIF"), card), 1);
    card.SetVisible(true);
  }
  (void)form->grab();
  EXPECT_EQ(face.TimesDecoded(), before + 1);
  for (int k = 1; k < 6; ++k)
    EXPECT_EQ(form->cardImage0[k].Picture().cacheKey(), form->cardImage0[0].Picture().cacheKey()) << k;
}

TEST_F(LazyPictures, APictureNoControlShowsIsLetGo) {
  Build({1280, 1024}, 32);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  platform::Image& bird = form->Bird;
  const platform::StdPicture picture = bird.PictureObject();
  bird.repaint();
  ASSERT_TRUE(picture.Decoded());
  bird.SetVisible(false);
  EXPECT_TRUE(picture.Decoded());  // kept as recently used
  platform::ForgetRecentPictures();
  EXPECT_FALSE(picture.Decoded());
  // Shown again, it is decoded again, and the control holds it.
  const int decodes = picture.TimesDecoded();
  bird.SetVisible(true);
  bird.repaint();
  EXPECT_EQ(picture.TimesDecoded(), decodes + 1);
  platform::ForgetRecentPictures();
  EXPECT_TRUE(picture.Decoded());
}

TEST_F(LazyPictures, ReadingAControlsPictureDecodesItThen) {
  Build({1280, 1024}, 32);
  EXPECT_FALSE(form->Pic3.PictureObject().Decoded());
  const QImage blue = form->Pic3.Picture();
  EXPECT_EQ(blue.size(), QSize(1024, 768));
  EXPECT_TRUE(blue == DesignPicture(QStringLiteral("Pic3")));
}
