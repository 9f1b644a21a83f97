// Every picture of the inventory is compiled in, decodes, and has the size,
// frame count, loop count and transparency the inventory gives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>

#include "tests/assets/asset_files.h"

namespace assets_test {
namespace {

// Whether any pixel of the frame is fully transparent.
bool HasTransparentPixel(const QImage& frame) {
  const QImage img = frame.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(row[x]) == 0) return true;
  }
  return false;
}

TEST(Pictures, EveryEntryDecodesWithItsSizeAndFrames) {
  for (const auto& e : TheInventory().pictures) {
    SCOPED_TRACE(QStringLiteral("line %1: %2").arg(e.line).arg(e.ResourcePath()).toStdString());
    QImageReader reader(e.ResourcePath());
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.format(), QByteArray("gif"));
    EXPECT_EQ(reader.size(), e.size);
    EXPECT_EQ(reader.imageCount(), e.frames);
    // Qt reports a NETSCAPE loop count of 0 (endless) as -1 and no count as 0.
    EXPECT_EQ(reader.loopCount(), e.loops < 0 ? 0 : e.loops == 0 ? -1 : e.loops);
    const QImage first = reader.read();
    ASSERT_FALSE(first.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(first.size(), e.size);
    EXPECT_EQ(HasTransparentPixel(first), e.transparent);
    // A delay of 0 leaves the pace to the player (Qt then takes 100 ms).
    if (e.IsAnimated() && e.delayMs > 0) {
      EXPECT_EQ(reader.nextImageDelay(), e.delayMs);
    }
  }
}

TEST(Pictures, AnimationsPlayEveryFrame) {
  for (const auto& e : TheInventory().pictures) {
    if (!e.IsAnimated()) continue;
    SCOPED_TRACE(e.ResourcePath().toStdString());
    QMovie movie(e.ResourcePath());
    ASSERT_TRUE(movie.isValid());
    EXPECT_EQ(movie.frameCount(), e.frames);
    int decoded = 0;
    for (int i = 0; i < e.frames && movie.jumpToFrame(i); ++i) {
      EXPECT_EQ(movie.currentImage().size(), e.size);
      ++decoded;
    }
    EXPECT_EQ(decoded, e.frames);
  }
}

// Nothing is compiled in that the inventory does not list.
TEST(Pictures, ResourcesHoldNothingBesidesTheInventory) {
  int numbered = 0, design = 0;
  for (const auto& e : TheInventory().pictures) (e.numbered ? numbered : design)++;
  EXPECT_EQ(QDir(QStringLiteral(":/gif")).entryList(QDir::Files).size(), numbered);
  EXPECT_EQ(QDir(QStringLiteral(":/design")).entryList(QDir::Files).size(), design);
  EXPECT_FALSE(QFile::exists(QStringLiteral(":/gif/0.gif")));
  EXPECT_FALSE(QFile::exists(QStringLiteral(":/gif/180.gif")));  // the play control's third picture has none
}

}  // namespace
}  // namespace assets_test
