#include "table_window/gif_loader.h"

#include <QDirIterator>
#include <QFile>

#include "assets/assets.h"
#include "shared/run_time_error.h"
#include "support/main_form_test.h"

using namespace table_window;

namespace {

class GifLoaderTest : public testsupport::MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    image = &form->imgDipaiTask;
  }
  platform::Image* image = nullptr;
};

constexpr int16_t kPlayButton = 178;     // 出牌, 69 x 29
constexpr int16_t kNoSuchPicture = 180;  // the unused third play-control entry
// This test program's own picture (bad-code-size.gif): a 4 x 4 header whose
// image data has a minimum code size of 9, so its pixels never decode.
constexpr int16_t kBrokenPixels = 32100;

}  // namespace

TEST_F(GifLoaderTest, AnImageWithoutStretchingTakesThePicturesSize) {
  image->SetStretch(false);
  image->Move(5, 6, 10, 10);
  EXPECT_EQ(LoadGifResourceInto(kPlayButton, "GIF", *image), 1);
  EXPECT_EQ(image->PictureResource(), kPlayButton);
  EXPECT_EQ(image->Picture().size(), QSize(69, 29));
  EXPECT_DOUBLE_EQ(image->Width(), 69);
  EXPECT_DOUBLE_EQ(image->Height(), 29);
  EXPECT_DOUBLE_EQ(image->Left(), 5);
}

TEST_F(GifLoaderTest, AStretchingImageKeepsItsSize) {
  image->SetStretch(true);
  image->Move(0, 0, 60, 40);
  EXPECT_EQ(LoadGifResourceInto(kPlayButton, "GIF", *image), 1);
  EXPECT_DOUBLE_EQ(image->Width(), 60);
  EXPECT_DOUBLE_EQ(image->Height(), 40);
}

TEST_F(GifLoaderTest, AMissingNumberReturnsZeroAndLeavesThePictureAsItWas) {
  image->SetStretch(false);
  ASSERT_EQ(LoadGifResourceInto(kPlayButton, "GIF", *image), 1);
  const qint64 before = image->Picture().cacheKey();
  for (int16_t number : {kNoSuchPicture, int16_t{0}, int16_t{-1}, int16_t{32000}}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(LoadGifResourceInto(number, "GIF", *image), 0);
    EXPECT_EQ(image->Picture().cacheKey(), before);
    EXPECT_EQ(image->PictureResource(), kPlayButton);
    EXPECT_DOUBLE_EQ(image->Width(), 69);
  }
  EXPECT_EQ(LoadGifResourceInto(kPlayButton, "BMP", *image), 0);
  EXPECT_EQ(LoadGifResourceInto(kPlayButton, "gif", *image), 1);  // type names compare without case
}

// The pixels are decoded only when the picture is first shown, so the load
// succeeds on the header alone; shown, the picture paints nothing and what
// lies beneath shows through.
TEST_F(GifLoaderTest, APictureWhosePixelsDoNotDecodeLoadsAndShowsNothing) {
  image->SetStretch(false);
  image->Move(10, 10, 4, 4);
  const QRect area(10, 10, 4, 4);
  image->SetVisible(false);
  const QImage beneath = form->Pic1.grab(area).toImage();
  image->SetVisible(true);
  ASSERT_EQ(LoadGifResourceInto(kPlayButton, "GIF", *image), 1);
  ASSERT_NE(form->Pic1.grab(area).toImage(), beneath);  // a picture that decodes shows here

  EXPECT_EQ(LoadGifResourceInto(kBrokenPixels, "GIF", *image), 1);
  EXPECT_EQ(image->PictureResource(), kBrokenPixels);
  EXPECT_DOUBLE_EQ(image->Width(), 4);  // the header's size
  EXPECT_DOUBLE_EQ(image->Height(), 4);
  EXPECT_EQ(form->Pic1.grab(area).toImage(), beneath);
  EXPECT_TRUE(image->Picture().isNull());
  // A picture box shows its back colour alone.
  platform::PictureBox& box = form->Pic3;
  box.Move(0, 0, 4, 4);
  box.SetPicture(platform::StdPicture());
  const QImage empty = box.grab().toImage();
  EXPECT_EQ(LoadGifResourceInto(kBrokenPixels, "GIF", box), 1);
  EXPECT_EQ(box.grab().toImage(), empty);
}

TEST_F(GifLoaderTest, LoadsIntoPictureBoxesAndFromTableEntries) {
  platform::PictureBox& box = form->Pic3;
  EXPECT_EQ(LoadGifResourceInto(kPlayButton, "GIF", box), 1);
  EXPECT_EQ(box.PictureResource(), kPlayButton);
  EXPECT_EQ(LoadGifResourceInto(*image, QStringLiteral("181")), 1);
  EXPECT_EQ(image->PictureResource(), 181);
  EXPECT_THROW(LoadGifResourceInto(*image, QString()), shared::RunTimeError);
}

TEST_F(GifLoaderTest, ResourceBytesAreTheWholeGifForTheAnimatedPictures) {
  const QByteArray bytes = ReadGifResource(kPlayButton);
  EXPECT_TRUE(bytes.startsWith("GIF8"));
  EXPECT_TRUE(ReadGifResource(kNoSuchPicture).isEmpty());
}

TEST_F(GifLoaderTest, DesignPicturesByName) {
  EXPECT_EQ(DesignPicture(QStringLiteral("Skin")).size(), QSize(46, 220));
  EXPECT_TRUE(DesignPicture(QStringLiteral("NoSuchControl")).isNull());
}

// Every compiled-in picture shows exactly as Qt's GIF reader gives it, and its
// picture object knows the size before any pixel is decoded.
TEST_F(GifLoaderTest, EveryCompiledInPictureIsTheOneQtsReaderGives) {
  InitAssets();
  for (const bool numbered : {true, false}) {
    int count = 0;
    QDirIterator it(numbered ? QStringLiteral(":/gif") : QStringLiteral(":/design"));
    while (it.hasNext()) {
      const QString path = it.next();
      const QString name = it.fileInfo().completeBaseName();    // "198", "frmExit.Pic1"
      if (numbered && name.toInt() == kBrokenPixels) continue;  // this program's own, not the client's
      SCOPED_TRACE(path.toStdString());
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QImage want = QImage::fromData(file.readAll(), "GIF");
      ASSERT_FALSE(want.isNull());
      const platform::StdPicture picture =
          numbered ? GifPictureObject(static_cast<int16_t>(name.toInt())) : DesignPictureObject(name);
      EXPECT_EQ(picture.Size(), want.size());
      const QImage have = picture.Image();
      EXPECT_EQ(have.format(), want.format());
      EXPECT_TRUE(have == want);
      ++count;
    }
    EXPECT_GT(count, numbered ? 400 : 50);
  }
}
