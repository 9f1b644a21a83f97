/*
 * Tests LzwDecoder on streams from the reference encoder and on hand-packed code lists, then
 * checks FrameStrip's layout and its decoding of frames in place. Decode takes the minimum code
 * size, the sub-blocked data and the number of pixels wanted. It returns an LzwResult and leaves
 * what it produced readable through Pixels and PixelsWritten, also on failure. One decoder is
 * reused across cases, so each case also checks that a new Decode starts afresh.
 */
#include "anigif/core/lzw_decoder.h"

#include <gtest/gtest.h>

#include "anigif/core/frame_strip.h"
#include "anigif/core/gif_stream.h"
#include "anigif/gif_builder.h"

namespace anigif {
namespace {

using test::Bytes;
using test::PackCodes;
using test::ReferenceLzw;
using test::SubBlocks;

// Copies only the pixels written by the last Decode.
Bytes Decoded(const LzwDecoder& lzw) { return Bytes(lzw.Pixels(), lzw.Pixels() + lzw.PixelsWritten()); }

TEST(LzwDecoder, DecodesEveryCodeSizeFromOneToEight) {
  LzwDecoder lzw;
  for (int size = 1; size <= 8; ++size) {
    for (const Bytes& pixels :
         {test::Noise(5000, 1 << size, size), Bytes(3000, 1), test::Gradient(70, 40, 1 << size)}) {
      SCOPED_TRACE(testing::Message() << "code size " << size << ", " << pixels.size() << " pixels");
      ASSERT_EQ(lzw.Decode(size, SubBlocks(ReferenceLzw(pixels, size)), pixels.size()), LzwResult::Ok);
      EXPECT_EQ(Decoded(lzw), pixels);
    }
  }
}

TEST(LzwDecoder, HandlesHandPackedStreams) {
  // Code size 2: literals 0..3, clear 4, end 5, first free 6; width 3 until
  // code 7 is added, then 4.
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> codes;
    // pixels is the count asked of Decode; output beyond it is dropped with Ok. In the case of
    // more pixels than the frame holds, 1 then 6 (1, 1) already fill the 2 asked.
    size_t pixels;
    // After a mid-stream clear, 6 has no previous string to extend, so it is out of range although
    // it is the next free code.
    LzwResult result;
    Bytes want;
    // Every case but the last uses code size 2.
    int codeSize = 2;
  } cases[] = {
      {"code equal to the next free one", {{4, 3}, {1, 3}, {6, 3}, {5, 3}}, 3, LzwResult::Ok, {1, 1, 1}},
      {"clear code mid-stream",
       {{4, 3}, {1, 3}, {2, 3}, {4, 3}, {6, 3}, {3, 3}},
       4,
       LzwResult::CodeOutOfRange,
       {1, 2}},
      {"clear, then literals again",
       {{4, 3}, {1, 3}, {2, 3}, {4, 3}, {3, 3}, {6, 3}, {5, 3}},
       5,
       LzwResult::Ok,
       {1, 2, 3, 3, 3}},
      {"data after the end code", {{4, 3}, {2, 3}, {5, 3}, {1, 3}, {1, 3}}, 1, LzwResult::Ok, {2}},
      {"end code before the last pixel", {{4, 3}, {2, 3}, {5, 3}}, 4, LzwResult::EndCodeEarly, {2}},
      {"code beyond the next free one", {{4, 3}, {1, 3}, {7, 3}, {1, 3}}, 6, LzwResult::CodeOutOfRange, {1}},
      {"no clear code first", {{3, 3}, {0, 3}, {6, 3}, {5, 3}}, 4, LzwResult::Ok, {3, 0, 3, 0}},
      // The last byte's spare bits read as two more zero codes.
      {"codes run out", {{4, 3}, {1, 3}, {1, 3}}, 8, LzwResult::Truncated, {1, 1, 0, 0}},
      {"widens after code 7 is added",
       {{4, 3}, {1, 3}, {2, 3}, {6, 3}, {3, 4}, {7, 4}, {5, 4}},
       7,
       LzwResult::Ok,
       {1, 2, 1, 2, 3, 2, 1}},
      {"more pixels than the frame holds",
       {{4, 3}, {1, 3}, {6, 3}, {6, 3}, {5, 3}},
       2,
       LzwResult::Ok,
       {1, 1}},
      // Code size 1: literals 0 and 1, clear 2, end 3, first free 4. The first
      // code is 2 bits; the free code 4 needs 3, so the next ones are 3 bits,
      // and 4 bits once code 7 is added.
      {"code size 1 widens after the first code",
       {{2, 2}, {1, 2}, {0, 3}, {4, 3}, {6, 3}, {0, 3}, {1, 4}, {3, 4}},
       9,
       LzwResult::Ok,
       {1, 0, 1, 0, 1, 0, 1, 0, 1},
       1},
  };
  LzwDecoder lzw;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lzw.Decode(c.codeSize, SubBlocks(PackCodes(c.codes)), c.pixels), c.result);
    EXPECT_EQ(Decoded(lzw), c.want);
  }
}

// deferClear keeps the reference encoder emitting codes after the 4096-entry table fills instead
// of clearing; the decoder must keep reading 12-bit codes.
TEST(LzwDecoder, GoesOnAtTwelveBitsWhenTheTableIsFullWithoutAClear) {
  const Bytes pixels = test::Noise(60000, 256, 7);
  LzwDecoder lzw;
  ASSERT_EQ(lzw.Decode(8, SubBlocks(ReferenceLzw(pixels, 8, /*deferClear=*/true)), pixels.size()),
            LzwResult::Ok);
  EXPECT_EQ(Decoded(lzw), pixels);
}

TEST(LzwDecoder, RejectsCodeSizesOutsideOneToEight) {
  LzwDecoder lzw;
  const Bytes data = SubBlocks(PackCodes({{4, 3}, {1, 3}, {5, 3}}));
  EXPECT_EQ(lzw.Decode(0, data, 1), LzwResult::BadCodeSize);
  EXPECT_EQ(lzw.Decode(9, data, 1), LzwResult::BadCodeSize);
  // At code size 1, clear is 2, end is 3, and codes start 2 bits wide.
  EXPECT_EQ(lzw.Decode(1, SubBlocks(PackCodes({{2, 2}, {1, 2}, {3, 2}})), 1), LzwResult::Ok);
}

TEST(LzwDecoder, ReadsCodesAcrossSubBlockBoundariesAndCutBlocks) {
  const Bytes pixels = test::Noise(2000, 16, 3);
  LzwDecoder lzw;
  // Blocks of 1 and 2 bytes split most codes across length bytes; 255 is the largest length a byte
  // allows.
  for (int blockSize : {1, 2, 7, 254, 255}) {
    SCOPED_TRACE(blockSize);
    ASSERT_EQ(lzw.Decode(4, SubBlocks(ReferenceLzw(pixels, 4), blockSize), pixels.size()), LzwResult::Ok);
    EXPECT_EQ(Decoded(lzw), pixels);
  }
  Bytes cut = SubBlocks(ReferenceLzw(pixels, 4));
  cut.resize(cut.size() / 2);  // a sub-block whose length runs past the end
  EXPECT_EQ(lzw.Decode(4, cut, pixels.size()), LzwResult::Truncated);
  // Truncated still leaves the decoded prefix, which must match the source.
  const Bytes got = Decoded(lzw);
  ASSERT_GT(got.size(), 100u);
  EXPECT_TRUE(std::equal(got.begin(), got.end(), pixels.begin()));
}

// The strip: frames side by side, rows in place whether interlaced or not.
TEST(FrameStrip, LaysFramesSideBySide) {
  // Widths add up to 10 + 20 + 5 = 35, the height is the tallest frame's 30, and each stripX is
  // the sum of the widths before it.
  std::vector<GifFrame> frames(3);
  frames[0].width = 10, frames[0].height = 10;
  frames[1].width = 20, frames[1].height = 5;
  frames[2].width = 5, frames[2].height = 30;
  FrameStrip strip;
  ASSERT_TRUE(strip.Create(frames, 1 << 20));
  EXPECT_EQ(strip.Width(), 35);
  EXPECT_EQ(strip.Height(), 30);
  EXPECT_EQ(frames[1].stripX, 10);
  EXPECT_EQ(frames[2].stripX, 30);
  // The limit counts bytes: 35 x 30 = 1050 are needed, so 1049 fails.
  EXPECT_FALSE(strip.Create(frames, 35 * 30 - 1));
  std::vector<GifFrame> empty(2);
  empty[0].width = 9;  // no frame with a height: nothing to hold
  EXPECT_FALSE(strip.Create(empty, 1 << 20));
}

TEST(FrameStrip, InterlacedFramesEqualPlainOnes) {
  // Each height stores the same pixels as a plain frame and an interlaced one, side by side in the
  // strip; short heights leave the later passes empty.
  for (int height : {1, 2, 3, 4, 5, 8, 9, 13, 16, 17, 33}) {
    SCOPED_TRACE(height);
    const int width = 7;
    const Bytes pixels = test::Noise(size_t(width) * height, 16, height);
    test::TestFrame plain;
    plain.width = width;
    plain.height = height;
    plain.pixels = pixels;
    test::TestFrame interlaced = plain;
    interlaced.interlaced = true;
    const Bytes gif = test::GifBuilder()
                          .Screen(width, height)
                          .GlobalTable(test::Ramp(16))
                          .Frame(plain)
                          .Frame(interlaced)
                          .Build();
    ParsedGif parsed = ParseGifStream(gif);
    ASSERT_EQ(parsed.FrameCount(), 2);
    FrameStrip strip;
    ASSERT_TRUE(strip.Create(parsed.frames, 1 << 20));
    LzwDecoder lzw;
    for (int k = 0; k < 2; ++k)
      ASSERT_EQ(strip.DecodeFrame(gif, parsed.spans[k], parsed.frames[k], lzw), LzwResult::Ok);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The plain frame sits at column 0 and the interlaced one at stripX = width.
        ASSERT_EQ(strip.Row(y)[x], pixels[size_t(y) * width + x]);
        ASSERT_EQ(strip.Row(y)[width + x], pixels[size_t(y) * width + x]);
      }
  }
}

TEST(FrameStrip, LeavesPixelsTheDataDoesNotReachAtZero) {
  test::TestFrame f;
  f.width = 4;
  f.height = 3;
  f.codes = PackCodes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {1, 4}, {2, 4}, {5, 4}});  // 5 of 12 pixels
  const Bytes gif = test::GifBuilder().Screen(4, 3).GlobalTable(test::Ramp(4)).Frame(f).Trailer().Build();
  ParsedGif parsed = ParseGifStream(gif);
  FrameStrip strip;
  ASSERT_TRUE(strip.Create(parsed.frames, 1 << 20));
  LzwDecoder lzw;
  EXPECT_EQ(strip.DecodeFrame(gif, parsed.spans[0], parsed.frames[0], lzw), LzwResult::EndCodeEarly);
  // Clear, 1, 2, 3 add codes 6 and 7 and widen to 4 bits; then 1, 2 and end give 1, 2, 3, 1, 2,
  // and the other seven pixels read 0.
  const Bytes want = {1, 2, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(strip.Row(i / 4)[i % 4], want[i]) << i;
}

}  // namespace
}  // namespace anigif
