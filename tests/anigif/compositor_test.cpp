#include "anigif/core/compositor.h"

#include <gtest/gtest.h>

#include "anigif/core/playback.h"
#include "anigif/fake_frame_timer.h"
#include "anigif/gif_builder.h"

namespace anigif {
namespace {

using test::Bytes;
using test::Ramp;
using test::TestFrame;

uint32_t Colour(int index) { return 0xFF000000u | Ramp(8)[index]; }

TestFrame Rect(int left, int top, int w, int h, uint8_t index, int disposal = 0) {
  TestFrame f;
  f.left = left;
  f.top = top;
  f.width = w;
  f.height = h;
  f.pixels.assign(size_t(w) * h, index);
  f.disposal = disposal;
  f.graphicControl = true;
  return f;
}

// Loads the frames with every frame decoded at once and the clock stopped, so
// a test moves from frame to frame with the step command.
struct Loaded {
  test::FakeFrameTimer timer;
  Playback playback{timer};

  explicit Loaded(const std::vector<TestFrame>& frames, int mirrored = 0) {
    test::GifBuilder b;
    b.Screen(1, 1).GlobalTable(Ramp(8));
    for (const auto& f : frames) b.Frame(f);
    playback.SetDelayAnimation(2);
    playback.SetMirrored(mirrored);
    EXPECT_EQ(playback.LoadGifData(b.Trailer().Build()), static_cast<int>(frames.size()));
    if (playback.DecodePending()) timer.Fire(playback);  // DelayAnimation 2: decode, stay still
  }
  void StepTo(int k) {
    while (playback.CurFrame() != k) playback.SetAction(kActionStep);
  }
  uint32_t At(int x, int y) const { return playback.Canvas().Pixel(x, y); }
  std::vector<uint32_t> Canvas() const {
    const Compositor& c = playback.Canvas();
    return std::vector<uint32_t>(c.Pixels(), c.Pixels() + size_t(c.Width()) * c.Height());
  }
};

TEST(Compositor, DisposalTwoClearsToTheBackground) {
  Loaded l({Rect(0, 0, 4, 4, 1, 2), Rect(0, 0, 2, 2, 2)});
  EXPECT_EQ(l.At(3, 3), Colour(1));
  l.StepTo(2);
  EXPECT_EQ(l.At(0, 0), Colour(2));
  EXPECT_EQ(l.At(3, 3), 0u);  // where frame 1 was and frame 2 is not
}

TEST(Compositor, DisposalThreeRestoresTheWholeRectangle) {
  Loaded l({Rect(0, 0, 40, 4, 1), Rect(3, 0, 30, 4, 2, 3), Rect(39, 3, 1, 1, 3)});
  l.StepTo(2);
  EXPECT_EQ(l.At(32, 2), Colour(2));
  l.StepTo(3);
  for (int x = 0; x < 39; ++x) ASSERT_EQ(l.At(x, 3), Colour(1)) << x;  // including column 32
  EXPECT_EQ(l.At(39, 3), Colour(3));
}

TEST(Compositor, AnEmptyDisposalThreeFrameKeepsAndRestoresNothing) {
  // Found by the fuzzer: a frame of no width or height with disposal 3 had its
  // empty area copied through a null pointer (the sanitizer build stops there).
  const struct {
    const char* name;
    int width, height;
  } cases[] = {{"no width", 0, 4}, {"no height", 4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded l({Rect(0, 0, 4, 4, 1), Rect(0, 0, c.width, c.height, 2, 3), Rect(3, 3, 1, 1, 3)});
    const auto first = l.Canvas();
    l.StepTo(2);
    EXPECT_EQ(l.Canvas(), first);
    l.playback.SetMirrored(1);  // flips the kept area too
    l.StepTo(3);
    EXPECT_EQ(l.At(0, 3), Colour(3));
    EXPECT_EQ(l.At(3, 3), Colour(1));
  }
}

TEST(Compositor, TransparentPixelsLeaveWhatIsBelowAndBlackStaysOpaque) {
  TestFrame top = Rect(0, 0, 3, 1, 0);
  top.pixels = {0, 3, 2};
  top.transparent = true;
  top.transparentIndex = 0;
  top.localTable = Ramp(4);
  top.localTable[2] = 0x000000;  // a black that must stay black, not see-through
  TestFrame after = Rect(0, 0, 3, 1, 0);
  after.pixels = {0, 0, 0};  // opaque, same colours as the transparent frame's own
  Loaded l({Rect(0, 0, 3, 1, 1), top, after});
  l.StepTo(2);
  EXPECT_EQ(l.At(0, 0), Colour(1));
  EXPECT_EQ(l.At(1, 0), 0xFF000000u | Ramp(4)[3]);
  EXPECT_EQ(l.At(2, 0), 0xFF000000u);
  l.StepTo(3);
  EXPECT_EQ(l.At(0, 0), Colour(0));
}

TEST(Compositor, ChoosesTheBackgroundAsTheFramesNeedIt) {
  // All opaque, no disposal 2 or 3, frame 1 smaller: drawn without a mask, so
  // the part no frame has covered yet is black.
  Loaded noMask({Rect(0, 0, 2, 2, 1), Rect(2, 2, 2, 2, 2)});
  EXPECT_EQ(noMask.At(3, 3), 0xFF000000u);
  // A single frame off the origin is drawn alone: the rest stays see-through.
  Loaded single({Rect(2, 2, 2, 2, 1)});
  EXPECT_EQ(single.At(0, 0), 0u);
  // A transparent later frame over a smaller frame 1 wants the mask.
  TestFrame clear = Rect(2, 2, 2, 2, 0);
  clear.transparent = true;
  Loaded masked({Rect(0, 0, 2, 2, 1), clear});
  EXPECT_EQ(masked.At(3, 3), 0u);
}

TEST(Compositor, ComposesWhenTheFrameChangesNotWhenPainted) {
  Loaded a({Rect(0, 0, 4, 4, 1, 2), Rect(1, 1, 2, 2, 2, 3), Rect(0, 0, 1, 1, 3, 1), Rect(3, 3, 1, 1, 4)});
  a.StepTo(2);
  const auto shown = a.Canvas();
  // However often the picture is drawn, it stays the same (a disposal-2
  // frame is not cleared under its own repaint).
  EXPECT_EQ(a.Canvas(), shown);
  a.StepTo(4);
  Compositor fresh;
  fresh.Create(4, 4, CanvasBackground::Transparent);
  fresh.ShowFrame(4, a.playback.Picture(), a.playback.Strip());  // a jump composes from frame 1
  EXPECT_EQ(std::vector<uint32_t>(fresh.Pixels(), fresh.Pixels() + 16), a.Canvas());
}

std::vector<uint32_t> Flipped(std::vector<uint32_t> px, int w, int h, int style) {
  std::vector<uint32_t> out(px.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = style & 1 ? w - 1 - x : x, sy = style & 2 ? h - 1 - y : y;
      out[size_t(y) * w + x] = px[size_t(sy) * w + sx];
    }
  return out;
}

std::vector<TestFrame> MixedFrames() {
  TestFrame clear = Rect(1, 0, 3, 2, 0);
  clear.pixels = {0, 5, 0, 6, 0, 7};
  clear.transparent = true;
  clear.disposal = 3;
  TestFrame noise = Rect(0, 1, 5, 2, 0, 2);
  noise.pixels = test::Noise(10, 8, 4);
  return {Rect(0, 0, 5, 3, 1), clear, noise, Rect(2, 1, 2, 1, 3)};
}

TEST(Compositor, MirroredPicturesAreTheFlippedComposition) {
  Loaded plain(MixedFrames());
  for (int style = 1; style <= 3; ++style) {
    SCOPED_TRACE(style);
    Loaded mirrored(MixedFrames(), style);
    for (int k = 1; k <= 4; ++k) {
      plain.StepTo(k);
      mirrored.StepTo(k);
      EXPECT_EQ(mirrored.Canvas(), Flipped(plain.Canvas(), 5, 3, style)) << "frame " << k;
    }
  }
}

TEST(Compositor, MirroringMidAnimationKeepsTheAreaToRestore) {
  Loaded changed(MixedFrames());
  changed.StepTo(2);  // disposal 3 waits to restore what frame 2 covers
  changed.playback.SetMirrored(1);
  EXPECT_EQ(changed.playback.Action(), kPaused);
  Loaded fresh(MixedFrames(), 1);
  fresh.StepTo(2);
  EXPECT_EQ(changed.Canvas(), fresh.Canvas());
  changed.StepTo(3);
  fresh.StepTo(3);
  EXPECT_EQ(changed.Canvas(), fresh.Canvas());
}

TEST(Compositor, ALoopStartDropsTheAreaKeptForTheLastFrame) {
  // The last frame's disposal 3 is never carried out: the wrap clears the
  // canvas. The area it kept must go too, or a mirror would flip it as frame 1's.
  std::vector<TestFrame> frames = {Rect(0, 0, 5, 3, 1), Rect(1, 1, 2, 2, 2, 3)};
  Loaded wrapped(frames);
  wrapped.StepTo(2);
  wrapped.StepTo(1);
  wrapped.playback.SetMirrored(3);
  wrapped.StepTo(2);
  wrapped.StepTo(1);
  Loaded fresh(frames, 3);
  EXPECT_EQ(wrapped.Canvas(), fresh.Canvas());
  EXPECT_EQ(wrapped.At(0, 0), Colour(1));
}

TEST(Compositor, MirroringMovesFramesByTheBitsThatChanged) {
  Loaded l({Rect(0, 0, 50, 10, 1), Rect(10, 2, 20, 3, 2)});
  l.playback.SetMirrored(1);
  EXPECT_EQ(l.playback.Picture().frames[1].left, 20);
  EXPECT_EQ(l.playback.Picture().frames[1].top, 2);
  l.playback.SetMirrored(3);  // only the vertical bit changed
  EXPECT_EQ(l.playback.Picture().frames[1].left, 20);
  EXPECT_EQ(l.playback.Picture().frames[1].top, 5);
  l.playback.SetMirrored(3);
  EXPECT_EQ(l.playback.Picture().frames[1].top, 5);
  l.playback.SetMirrored(4);  // out of range: ignored
  EXPECT_EQ(l.playback.Mirrored(), 3);
}

}  // namespace
}  // namespace anigif
