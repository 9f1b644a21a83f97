// Files written by another encoder (giflib's EGifSpew) decode to the same
// colour indexes here as in giflib's own DGifSlurp.
#include <gtest/gtest.h>

#include "anigif/core/frame_strip.h"
#include "anigif/core/gif_stream.h"
#include "anigif/gif_builder.h"
#include "anigif/giflib_io.h"

namespace anigif {
namespace {

using test::Bytes;
using test::RefFrame;

// Checks our parse, strip and LZW path against giflib: each case is written by giflib's encoder,
// read back by DGifSlurp, and decoded by OurFrames, and both decodings must equal each other and
// the source pixels. OurFrames parses the stream, lays every frame side by side in one FrameStrip,
// decodes each frame into its column range, and copies that range back out row by row as a packed
// width x height buffer. Frame is FrameAt bound to RefFrame.
constexpr auto Frame = test::FrameAt<RefFrame>;

std::vector<Bytes> OurFrames(const Bytes& gif) {
  ParsedGif parsed = ParseGifStream(gif);
  EXPECT_EQ(parsed.result, ParseResult::Ok);
  FrameStrip strip;
  std::vector<Bytes> frames;
  // A strip that cannot be made returns no frames, which the callers' size checks then report.
  if (!strip.Create(parsed.frames, kMaxStripBytes)) return frames;
  LzwDecoder lzw;
  for (int k = 0; k < parsed.FrameCount(); ++k) {
    const GifFrame& f = parsed.frames[k];
    // Pixels are copied even after a failed decode, so a short decode shows up as a pixel mismatch
    // rather than a missing frame.
    EXPECT_EQ(strip.DecodeFrame(gif, parsed.spans[k], f, lzw), LzwResult::Ok) << "frame " << k + 1;
    Bytes pixels;
    // Each strip row holds all frames side by side; this frame's row y is the slice from stripX to
    // stripX + width.
    for (int y = 0; y < f.height; ++y)
      pixels.insert(pixels.end(), strip.Row(y) + f.stripX, strip.Row(y) + f.stripX + f.width);
    frames.push_back(pixels);
  }
  return frames;
}

TEST(GiflibCompatibility, DecodesFilesWrittenByGiflibAsGiflibDoes) {
  struct Case {
    const char* name;
    int globalColors;
    std::vector<RefFrame> frames;
  };
  RefFrame interlaced = Frame(0, 0, 61, 37, test::Noise(61 * 37, 16, 3));
  interlaced.interlaced = true;
  RefFrame local = Frame(5, 9, 40, 30, test::Gradient(40, 30, 128));
  local.localTable = test::Ramp(128);
  local.transparentIndex = 3;
  local.disposal = 2;
  RefFrame twoColours = Frame(0, 0, 33, 17, test::Noise(33 * 17, 2, 8));
  twoColours.localTable = test::Ramp(2);
  RefFrame interlacedLocal = Frame(1, 1, 9, 23, test::Noise(9 * 23, 4, 9));
  interlacedLocal.interlaced = true;
  interlacedLocal.localTable = test::Ramp(4);
  // GiflibWrite sizes the screen to the frames' bounding box, so the animation's screen is 50 x
  // 40, set by its first frame and by the 1 x 1 frame at (49, 39).
  const Case cases[] = {
      {"noise, 256 colours", 256, {Frame(0, 0, 64, 64, test::Noise(64 * 64, 256, 1))}},
      {"flat, large", 4, {Frame(0, 0, 320, 240, Bytes(320 * 240, 2))}},
      {"gradient", 64, {Frame(0, 0, 200, 100, test::Gradient(200, 100, 64))}},
      {"interlaced", 16, {interlaced}},
      {"animation with local tables",
       16,
       {Frame(0, 0, 50, 40, test::Noise(2000, 16, 5)), local, twoColours, interlacedLocal,
        Frame(49, 39, 1, 1, {7})}},
      {"noise over several table resets", 256, {Frame(0, 0, 400, 300, test::Noise(400 * 300, 256, 6))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes gif = test::GiflibWrite(test::Ramp(c.globalColors), c.frames);
    ASSERT_FALSE(gif.empty());
    std::string error;
    const auto slurped = test::GiflibSlurp(gif, &error);
    ASSERT_EQ(slurped.size(), c.frames.size()) << error;
    const auto ours = OurFrames(gif);
    ASSERT_EQ(ours.size(), c.frames.size());
    for (size_t k = 0; k < ours.size(); ++k) {
      // Comparing with both giflib and the source tells a decoder difference apart from a failed
      // round trip.
      EXPECT_EQ(ours[k], slurped[k].pixels) << "frame " << k + 1;
      EXPECT_EQ(ours[k], c.frames[k].pixels) << "frame " << k + 1;
    }
  }
}

TEST(GiflibCompatibility, ReadsMinimumCodeSizeOneAsGiflibDoes) {
  // Outside GIF89a's 2..8, but some encoders write it for two colours; giflib
  // reads the first code at 2 bits and widens to 3 right after it.
  test::TestFrame f = test::FrameAt(0, 0, 33, 17, test::Noise(33 * 17, 2, 8));
  f.minCodeSize = 1;
  const Bytes gif = test::GifBuilder().Screen(33, 17).GlobalTable(test::Ramp(2)).Frame(f).Trailer().Build();
  std::string error;
  const auto slurped = test::GiflibSlurp(gif, &error);
  ASSERT_EQ(slurped.size(), 1u) << error;
  // giflib must first reproduce the source, so that its result can stand as the reference for
  // ours.
  EXPECT_EQ(slurped[0].pixels, f.pixels);
  const auto ours = OurFrames(gif);
  ASSERT_EQ(ours.size(), 1u);
  EXPECT_EQ(ours[0], slurped[0].pixels);
}

TEST(GiflibCompatibility, GiflibReadsWhatTheTestBuilderWrites) {
  // The builder's reference encoder is the source of most test files; check it
  // against giflib once, interlacing included.
  test::TestFrame f = test::FrameAt(0, 0, 30, 21, test::Noise(30 * 21, 32, 4));
  // Only giflib reads here; since it hands back rows in natural order, a match means the builder
  // stored the interlaced passes where giflib expects them.
  f.interlaced = true;
  const Bytes gif = test::GifBuilder().Screen(30, 21).GlobalTable(test::Ramp(32)).Frame(f).Trailer().Build();
  const auto slurped = test::GiflibSlurp(gif);
  ASSERT_EQ(slurped.size(), 1u);
  EXPECT_EQ(slurped[0].pixels, f.pixels);
}

}  // namespace
}  // namespace anigif
