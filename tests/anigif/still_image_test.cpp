// The still picture of a GIF's first frame must be the picture Qt's GIF
// reader gives, pixel for pixel and in the same format: the table's static
// pictures were always shown that way.
#include "anigif/still_image.h"

#include <gtest/gtest.h>

#include <QImage>

#include "anigif/core/still_picture.h"
#include "anigif/gif_builder.h"
#include "anigif/qt_bytes.h"

namespace anigif {
namespace {

using test::Bytes;
using test::FrameAt;
using test::GifBuilder;
using test::Q;
using test::Ramp;
using test::TestFrame;

// Returns a copy of the frame that marks palette entry index as its transparent colour, so a case
// can reuse one frame both opaque and transparent.
TestFrame Transparent(TestFrame f, uint8_t index) {
  f.transparent = true;
  f.transparentIndex = index;
  return f;
}

// Byte 11 of a GIF is the background colour index in the logical screen descriptor: 6 signature
// bytes, then 2 for width, 2 for height and 1 packed byte.
Bytes WithBackground(Bytes gif, uint8_t index) {
  gif[11] = index;
  return gif;
}

// Keeps the first keep bytes. Callers pass keep no larger than the size, so nothing is ever
// padded.
Bytes Cut(Bytes gif, size_t keep) {
  gif.resize(keep);
  return gif;
}

// A trace label paired with the GIF bytes it names, so a failure inside a loop shows which input
// broke.
struct Case {
  const char* name;
  Bytes gif;
};

// Both the Qt comparison and the StillImageSize test read this list, so a case added here is
// checked both ways.
std::vector<Case> Cases() {
  const Bytes gradient = test::Gradient(8, 6, 16);
  // 20 indexes, one for each pixel of the 5 x 4 frames below.
  const Bytes noise = test::Noise(5 * 4, 4, 7);
  // The 6 x 5 frame needs 30 indexes. Its own 16-entry table must take the place of the 4-entry
  // global one.
  TestFrame local = FrameAt(0, 0, 6, 5, test::Noise(30, 16, 3));
  local.localTable = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x112233, 0x445566, 0x778899,
                      0xAABBCC, 0xDDEEFF, 0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606};
  // 13 rows reach all four interlace passes: rows 0 and 8, then 4 and 12, then 2, 6 and 10, then
  // the odd rows.
  TestFrame interlaced = FrameAt(0, 0, 7, 13, test::Gradient(7, 13, 8));
  interlaced.interlaced = true;
  // Every pixel is index 1. A decoder that reads past the first frame would draw this over the
  // gradient.
  TestFrame second = FrameAt(0, 0, 8, 6, Bytes(48, 1));
  // Placed at (2, 1) on a 7 x 6 screen that has no global table, so only this frame's 4-entry
  // table gives colours.
  TestFrame noTable = FrameAt(2, 1, 3, 3, test::Noise(9, 4, 5));
  noTable.localTable = Ramp(4);
  // 40 x 30 is 1200 pixels, so the LZW data is long enough that dropping its last 300 bytes cuts
  // into the image data and not the header.
  const Bytes big = GifBuilder()
                        .Screen(40, 30)
                        .GlobalTable(Ramp(64))
                        .Frame(FrameAt(0, 0, 40, 30, test::Noise(1200, 64, 11)))
                        .Trailer()
                        .Build();
  return {
      {"opaque, the whole screen", GifBuilder()
                                       .Screen(8, 6)
                                       .GlobalTable(Ramp(16))
                                       .Frame(FrameAt(0, 0, 8, 6, gradient))
                                       .Trailer()
                                       .Build()},
      {"transparent colour keeps its RGB with alpha 0", GifBuilder()
                                                            .Screen(5, 4)
                                                            .GlobalTable(Ramp(4))
                                                            .Frame(Transparent(FrameAt(0, 0, 5, 4, noise), 2))
                                                            .Trailer()
                                                            .Build()},
      {"a smaller image on a transparent screen", GifBuilder()
                                                      .Screen(10, 8)
                                                      .GlobalTable(Ramp(4))
                                                      .Frame(Transparent(FrameAt(2, 3, 5, 4, noise), 1))
                                                      .Trailer()
                                                      .Build()},
      {"a smaller opaque image on the background colour",
       WithBackground(GifBuilder()
                          .Screen(10, 8)
                          .GlobalTable(Ramp(4))
                          .Frame(FrameAt(2, 3, 5, 4, noise))
                          .Trailer()
                          .Build(),
                      3)},
      {"a smaller opaque image without a global table",
       GifBuilder().Screen(7, 6).Frame(noTable).Trailer().Build()},
      {"a screen of 0 x 0 takes the image's right and bottom edge",
       GifBuilder().Screen(0, 0).GlobalTable(Ramp(4)).Frame(FrameAt(1, 2, 5, 4, noise)).Trailer().Build()},
      {"an image past the screen is cut off", GifBuilder()
                                                  .Screen(6, 5)
                                                  .GlobalTable(Ramp(4))
                                                  .Frame(Transparent(FrameAt(3, 2, 5, 4, noise), 0))
                                                  .Trailer()
                                                  .Build()},
      {"a local colour table", GifBuilder().Screen(6, 5).GlobalTable(Ramp(4)).Frame(local).Trailer().Build()},
      {"indexes past a two-colour table", GifBuilder()
                                              .Screen(4, 4)
                                              .GlobalTable(Ramp(2))
                                              .Frame(FrameAt(0, 0, 4, 4, test::Noise(16, 4, 9)))
                                              .Trailer()
                                              .Build()},
      {"interlaced rows",
       GifBuilder().Screen(7, 13).GlobalTable(Ramp(8)).Frame(interlaced).Trailer().Build()},
      {"only the first frame counts", GifBuilder()
                                          .Screen(8, 6)
                                          .GlobalTable(Ramp(16))
                                          .Frame(FrameAt(0, 0, 8, 6, gradient))
                                          .Frame(second)
                                          .Trailer()
                                          .Build()},
      {"no trailer",
       GifBuilder().Screen(8, 6).GlobalTable(Ramp(16)).Frame(FrameAt(0, 0, 8, 6, gradient)).Build()},
      {"image data cut short gives the rows decoded so far", Cut(big, big.size() - 300)},
  };
}

// ASSERT_FALSE on want guards each case, including the cut one, as input Qt itself decodes; only
// then is the other side compared.
TEST(DecodeStillImage, GivesThePictureQtsReaderGives) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const QImage want = QImage::fromData(Q(c.gif), "GIF");
    ASSERT_FALSE(want.isNull());
    const QImage have = DecodeStillImage(c.gif);
    // The size must match Qt's without a full decode, so a caller can lay out the picture before
    // decoding it.
    EXPECT_EQ(StillImageSize(c.gif), want.size());
    // Format and size are checked on their own first so a mismatch fails with a readable message.
    // The == below compares the pixels.
    EXPECT_EQ(have.format(), want.format());
    EXPECT_EQ(have.size(), want.size());
    EXPECT_TRUE(have == want);
  }
}

// Each input here has no picture to show, so both entry points must agree: an empty size and a
// null image.
TEST(DecodeStillImage, DataWithoutAnImageGivesNoPicture) {
  const Bytes header = GifBuilder().Screen(4, 4).GlobalTable(Ramp(4)).Trailer().Build();
  TestFrame zero = FrameAt(0, 0, 0, 0, {});
  // 65535 x 65535 is about 4.3 billion pixels, well over any cap. The two code bytes keep the file
  // tiny.
  TestFrame huge = FrameAt(0, 0, 65535, 65535, {});
  huge.codes = Bytes{0x04, 0x05};  // never decoded: the sizes alone are refused
  // "a header cut short" keeps 9 bytes: the 6-byte signature and only 3 of the 7 screen descriptor
  // bytes.
  const Case cases[] = {
      {"empty", {}},
      {"no GIF", {'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"a header and no image", header},
      {"a header cut short", Cut(header, 9)},
      {"an image of 0 x 0 on a screen of 0 x 0",
       GifBuilder().Screen(0, 0).GlobalTable(Ramp(4)).Frame(zero).Build()},
      {"a screen over the size cap", GifBuilder()
                                         .Screen(65535, 65535)
                                         .GlobalTable(Ramp(4))
                                         .Frame(FrameAt(0, 0, 2, 2, Bytes(4, 1)))
                                         .Trailer()
                                         .Build()},
      {"a first image over the size cap on a small screen",
       GifBuilder().Screen(4, 4).GlobalTable(Ramp(4)).Frame(huge).Trailer().Build()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(StillImageSize(c.gif).isEmpty());
    EXPECT_TRUE(DecodeStillImage(c.gif).isNull());
  }
}

// The size as the whole file's parse gives it.
QSize SizeFromWholeFile(const Bytes& gif) {
  // The reference parses the whole stream and then asks for the layout. An empty layout maps to a
  // null QSize, the value StillImageSize returns when there is nothing to show.
  const StillLayout layout = StillPictureLayout(ParseGifStream(gif));
  return layout.IsEmpty() ? QSize() : QSize(layout.width, layout.height);
}

// Extensions of each kind before a first image with a local table, a second
// image after it.
Bytes WithExtensionsFirst() {
  // On the 0 x 0 screen below, the size comes from this image's right and bottom edge, 1 + 6 by 1
  // + 5. The later 9 x 9 frame must not widen it.
  TestFrame first = Transparent(FrameAt(1, 1, 6, 5, test::Noise(30, 8, 2)), 3);
  first.graphicControl = true;
  first.localTable = Ramp(8);
  return GifBuilder()
      .Screen(0, 0)
      .GlobalTable(Ramp(4))
      .Raw({0})  // a stray zero between blocks
      .Loops(0)
      .Comment("made by hand")
      .Frame(first)
      .Frame(FrameAt(0, 0, 9, 9, Bytes(81, 1)))
      .Trailer()
      .Build();
}

TEST(StillImageSize, ReadsTheSameSizeAsTheWholeFileGives) {
  std::vector<Case> cases = Cases();
  cases.push_back({"extensions before the image", WithExtensionsFirst()});
  // The unknown block 0x99 and the missing trailer check that both readers stop at the same point.
  cases.push_back({"an unknown block before the image", GifBuilder()
                                                            .Screen(4, 4)
                                                            .GlobalTable(Ramp(4))
                                                            .Raw({0x99})
                                                            .Frame(FrameAt(0, 0, 4, 4, Bytes(16, 1)))
                                                            .Build()});
  cases.push_back(
      {"no image", GifBuilder().Screen(4, 4).GlobalTable(Ramp(4)).Comment("x").Trailer().Build()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StillImageSize(c.gif), SizeFromWholeFile(c.gif));
  }
  // Cut anywhere: in the header, a table, an extension, the descriptor, the data.
  const Bytes whole = WithExtensionsFirst();
  // keep runs from 0 to whole.size() inclusive, so the empty input and the whole file are both
  // among the prefixes.
  for (size_t keep = 0; keep <= whole.size(); ++keep) {
    SCOPED_TRACE(keep);
    // Each side gets its own Cut copy, so neither parse can see bytes changed by the other.
    EXPECT_EQ(StillImageSize(Cut(whole, keep)), SizeFromWholeFile(Cut(whole, keep)));
  }
}

// What follows the first image is not read for its size: a later image
// without any colour table no longer hides the first one.
TEST(StillImageSize, IgnoresWhatFollowsTheFirstImage) {
  // The screen has no global table and the second frame has no table at all. Only the first
  // frame's local table makes the file showable.
  TestFrame first = FrameAt(0, 0, 3, 2, Bytes(6, 1));
  first.localTable = Ramp(4);
  const Bytes gif =
      GifBuilder().Screen(5, 4).Frame(first).Frame(FrameAt(0, 0, 2, 2, Bytes(4, 1))).Trailer().Build();
  // 5 x 4 is the screen, not the 3 x 2 image, because the screen is larger than the image.
  EXPECT_EQ(StillImageSize(gif), QSize(5, 4));
}

}  // namespace
}  // namespace anigif
