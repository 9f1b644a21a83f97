/*
 * Drives Playback through a fake frame timer. Each test loads a picture made by Animation or the
 * builder, fires the timer by hand, and checks the current frame, the action state, the loop
 * counts, and the timer's interval and activity. The fixture counts repaint and loopsEnded events
 * and runs an optional hook inside each, so a test can command or reload Playback in the middle of
 * a tick. Load also fires the deferred decoding that a load arms on the same timer, so tests using
 * it start with every frame decoded.
 */
#include "anigif/core/playback.h"

#include <gtest/gtest.h>

#include "anigif/fake_frame_timer.h"
#include "anigif/gif_builder.h"

namespace anigif {
namespace {

using test::Bytes;

// n frames of 4 x 4, frame k filled with index k % 8, each with its delay.
Bytes Animation(int n, std::vector<int> delaysCs = {}, int loops = -1) {
  test::GifBuilder b;
  b.Screen(4, 4).GlobalTable(test::Ramp(8));
  // Only a non-negative loops asks the builder for a loop count.
  if (loops >= 0) b.Loops(loops);
  for (int k = 1; k <= n; ++k) {
    test::TestFrame f;
    f.width = f.height = 4;
    // Frame k is filled with k % 8 so AllDecoded can tell it by one pixel; delays cycle through
    // delaysCs, and are 0 when none are given.
    f.pixels.assign(16, static_cast<uint8_t>(k % 8));
    f.graphicControl = true;
    f.delayCs = delaysCs.empty() ? 0 : delaysCs[(k - 1) % delaysCs.size()];
    b.Frame(f);
  }
  return b.Trailer().Build();
}

class PlaybackTest : public testing::Test {
 protected:
  PlaybackTest() {
    // Each handler counts before running its hook, so a hook sees the new count.
    playback.events.repaint = [this] {
      ++repaints;
      if (onRepaint) onRepaint();
    };
    playback.events.loopsEnded = [this] {
      ++loopsEnded;
      if (onLoopsEnded) onLoopsEnded();
    };
  }
  // Plays through the deferred decoding into the clock.
  int Load(const Bytes& gif) {
    const int n = playback.LoadGifData(gif);
    if (playback.DecodePending()) {
      EXPECT_EQ(timer.interval, kDeferredDecodeMs);
      timer.Fire(playback);
    }
    return n;
  }
  void Tick() {
    // Asserting that the timer is armed makes ticking a stopped playback fail instead of doing
    // nothing.
    ASSERT_TRUE(timer.active);
    timer.Fire(playback);
  }
  // Whether every frame's pixels are in the strip (frame k holds index k % 8).
  bool AllDecoded() const {
    const auto& frames = playback.Picture().frames;
    for (size_t k = 0; k < frames.size(); ++k)
      if (playback.Strip().Row(0)[frames[k].stripX] != (k + 1) % 8) return false;
    return true;
  }

  test::FakeFrameTimer timer;
  // Declared after timer, so the timer exists when Playback takes it.
  Playback playback{timer};
  int repaints = 0, loopsEnded = 0;
  std::function<void()> onRepaint, onLoopsEnded;
};

TEST_F(PlaybackTest, ShowsEachFrameForItsDelayOrTheMinimum) {
  ASSERT_EQ(Load(Animation(3, {0, 50, 3})), 3);
  EXPECT_EQ(playback.Action(), kPlaying);
  EXPECT_EQ(timer.interval, 50);  // frame 1: delay 0 -> MinFrameDelay
  Tick();
  EXPECT_EQ(playback.CurFrame(), 2);
  // Delays are in hundredths: 50 cs gives 500 ms, and frame 3's 3 cs gives 30 ms.
  EXPECT_EQ(timer.interval, 500);
  Tick();
  EXPECT_EQ(timer.interval, 50);  // 30 ms is below the minimum
  // The new minimum applies at the next tick: frame 1's delay of 0 then gives 20 ms.
  playback.SetMinFrameDelay(20);
  Tick();
  EXPECT_EQ(playback.CurFrame(), 1);
  EXPECT_EQ(timer.interval, 20);
}

TEST_F(PlaybackTest, StopsAndBlanksAfterTheLastPlayAndSaysSoOnce) {
  ASSERT_EQ(Load(Animation(24)), 24);
  playback.SetLoops(1);
  for (int i = 0; i < 23; ++i) Tick();
  EXPECT_EQ(playback.CurFrame(), 24);
  EXPECT_EQ(loopsEnded, 0);
  // The 24th tick ends the single play: one loopsEnded fires, the picture drops to frame 0 with no
  // frames, and the clock stops.
  Tick();
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_EQ(playback.CurFrame(), 0);
  EXPECT_EQ(playback.FrameCount(), 0);
  EXPECT_EQ(playback.LoopsRemaining(), -1);
  EXPECT_EQ(playback.Action(), kStopped);
  EXPECT_FALSE(timer.active);
  EXPECT_TRUE(playback.EncodeCurrentFrame().empty());
  playback.SetAction(kActionPlay);  // blank: only a new load shows a frame again
  EXPECT_FALSE(timer.active);
}

TEST_F(PlaybackTest, CountsPlaysUntilTheLoopCount) {
  ASSERT_EQ(Load(Animation(2, {}, 3)), 2);
  EXPECT_EQ(playback.Loops(), 3);  // from the picture
  EXPECT_EQ(playback.LoopsRemaining(), 3);
  Tick();
  Tick();
  // Two ticks on two frames make one play, so 3 - 1 = 2 remain.
  EXPECT_EQ(playback.LoopsRemaining(), 2);
  playback.SetLoops(5);  // takes effect at the next wrap
  Tick();
  Tick();
  // Remaining is the loop count less the plays done: 5 - 2 = 3.
  EXPECT_EQ(playback.LoopsRemaining(), 3);
  // Set below the plays already done: the next wrap stops.
  playback.SetLoops(1);
  Tick();
  Tick();
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_EQ(playback.CurFrame(), 0);
}

TEST_F(PlaybackTest, EndlessLoopsNeverCountAPlay) {
  ASSERT_EQ(Load(Animation(3)), 3);
  // With no loop count written, the picture loops on: after 100 ticks no play is counted and
  // LoopsRemaining reads 0.
  for (int i = 0; i < 100; ++i) Tick();
  EXPECT_EQ(playback.PlaysDone(), 0);
  EXPECT_EQ(playback.LoopsRemaining(), 0);
  EXPECT_TRUE(timer.active);
}

TEST_F(PlaybackTest, AOneFramePictureNeverTicks) {
  ASSERT_EQ(Load(Animation(1)), 1);
  playback.SetLoops(2);
  EXPECT_FALSE(timer.active);
  // One frame has nothing to advance to, so play stays stopped, while SetLoops still sets the
  // count.
  playback.SetAction(kActionPlay);
  EXPECT_EQ(playback.Action(), kStopped);
  EXPECT_FALSE(timer.active);
  EXPECT_EQ(playback.LoopsRemaining(), 2);
  EXPECT_EQ(playback.CurFrame(), 1);
  EXPECT_EQ(repaints, 1);  // painted once by the load
}

TEST_F(PlaybackTest, StepAndRewindMoveTheFrameAndTheCount) {
  ASSERT_EQ(Load(Animation(3, {}, 4)), 3);
  Tick();
  Tick();
  // Three ticks on three frames wrap once, so one play is done.
  Tick();
  EXPECT_EQ(playback.PlaysDone(), 1);
  playback.SetAction(kActionStep);
  EXPECT_EQ(playback.CurFrame(), 2);
  EXPECT_EQ(playback.Action(), kPaused);
  EXPECT_FALSE(timer.active);
  playback.SetAction(kActionStep);
  playback.SetAction(kActionStep);  // from the last frame to frame 1: no play counted
  EXPECT_EQ(playback.CurFrame(), 1);
  EXPECT_EQ(playback.PlaysDone(), 1);
  playback.SetAction(kActionPlay);
  EXPECT_EQ(playback.Action(), kPlaying);
  Tick();
  // Rewind goes to frame 1 and clears the play count but keeps playing; stop blanks and sets
  // LoopsRemaining to -1.
  playback.SetAction(kActionRewind);
  EXPECT_EQ(playback.CurFrame(), 1);
  EXPECT_EQ(playback.PlaysDone(), 0);
  EXPECT_EQ(playback.Action(), kPlaying);
  playback.SetAction(kActionStop);
  EXPECT_EQ(playback.CurFrame(), 0);
  EXPECT_EQ(playback.LoopsRemaining(), -1);
}

TEST_F(PlaybackTest, DefersTheDecodingOfLaterFramesByDelayAnimation) {
  const struct {
    // Mode 0 decodes every frame inside LoadGifData; 1 defers and then plays; 2 and 3 defer and
    // stay stopped once decoded. The gif bytes are held only while decoding is pending.
    int mode;
    bool decodedOnReturn, playsAfter;
  } cases[] = {{0, true, true}, {1, false, true}, {2, false, false}, {3, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    playback.SetDelayAnimation(c.mode);
    // Each load replaces the previous case's picture on the same playback.
    ASSERT_EQ(playback.LoadGifData(Animation(5)), 5);
    EXPECT_EQ(AllDecoded(), c.decodedOnReturn);
    EXPECT_EQ(playback.HoldsGifBytes(), !c.decodedOnReturn);
    EXPECT_EQ(playback.CurFrame(), 1);
    if (!c.decodedOnReturn) {
      EXPECT_EQ(playback.Action(), kPlaying);  // pending counts as playing
      EXPECT_EQ(timer.interval, 20);
      timer.Fire(playback);
      EXPECT_TRUE(AllDecoded());
      EXPECT_FALSE(playback.HoldsGifBytes());
    }
    EXPECT_EQ(playback.Action(), c.playsAfter ? kPlaying : kStopped);
    EXPECT_EQ(timer.active, c.playsAfter);
  }
  playback.SetDelayAnimation(4);
  // Modes above 3 clamp to 3.
  EXPECT_EQ(playback.DelayAnimation(), 3);
}

TEST_F(PlaybackTest, ACommandWhileDecodingWaitsFinishesTheDecodingFirst) {
  const struct {
    // Each command first finishes the pending decode and then acts: pause holds frame 1, step
    // moves to 2, rewind keeps playing from 1, and stop blanks.
    int act, wantFrame, wantState;
  } cases[] = {{kActionPause, 1, kPaused},
               {kActionStep, 2, kPaused},
               {kActionRewind, 1, kPlaying},
               {kActionStop, 0, kStopped}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.act);
    ASSERT_EQ(playback.LoadGifData(Animation(4)), 4);
    ASSERT_TRUE(playback.DecodePending());
    playback.SetAction(c.act);
    EXPECT_FALSE(playback.DecodePending());
    EXPECT_TRUE(AllDecoded());
    EXPECT_EQ(playback.CurFrame(), c.wantFrame);
    EXPECT_EQ(playback.Action(), c.wantState);
    if (c.wantState == kPaused) {
      playback.SetAction(kActionPlay);
      for (int i = 0; i < 4; ++i) Tick();  // every frame shows, none undecoded
      EXPECT_TRUE(AllDecoded());
    }
  }
}

TEST_F(PlaybackTest, APauseOrderedWhileTheTickRepaintsHolds) {
  ASSERT_EQ(Load(Animation(3)), 3);
  onRepaint = [this] {
    if (playback.CurFrame() == 3) playback.SetAction(kActionPause);  // as a reportOver handler may
  };
  Tick();
  Tick();
  // A pause set from the repaint hook survives the tick that ran it, so the clock stays off.
  EXPECT_EQ(playback.Action(), kPaused);
  EXPECT_FALSE(timer.active);
  // A rewind ordered there re-arms the clock itself; the tick leaves it be.
  onRepaint = [this] {
    if (playback.CurFrame() == 2) {
      onRepaint = nullptr;
      playback.SetAction(kActionRewind);
    }
  };
  playback.SetAction(kActionPlay);
  Tick();
  // Play resumes at frame 3; the first tick wraps to 1, and the second reaches 2, whose repaint
  // rewinds to 1 and arms the clock.
  const size_t armed = timer.starts.size();
  Tick();
  EXPECT_EQ(timer.starts.size(), armed + 1);  // armed once, by the rewind
  EXPECT_EQ(playback.CurFrame(), 1);
  EXPECT_EQ(playback.Action(), kPlaying);
}

TEST_F(PlaybackTest, LoopsEndedMayLoadTheNextPictureAtOnce) {
  ASSERT_EQ(Load(Animation(2)), 2);
  playback.SetLoops(1);
  onLoopsEnded = [this] { playback.LoadGifData(Animation(3)); };
  Tick();
  Tick();
  EXPECT_EQ(loopsEnded, 1);
  // The ending tick leaves the new picture as loaded: frame 1, three parsed frames, no plays,
  // decoding pending.
  EXPECT_EQ(playback.CurFrame(), 1);
  EXPECT_EQ(playback.ParsedFrames(), 3);
  EXPECT_EQ(playback.PlaysDone(), 0);
  EXPECT_TRUE(playback.DecodePending());
}

TEST_F(PlaybackTest, ALoadStopsTheOldClockAndStartsCountingAgain) {
  ASSERT_EQ(Load(Animation(2, {}, 5)), 2);
  Tick();
  Tick();
  EXPECT_EQ(playback.PlaysDone(), 1);
  playback.SetLoops(9);
  ASSERT_EQ(playback.LoadGifData(Animation(3)), 3);
  // The new load resets the play count and drops the 9 set before.
  EXPECT_EQ(playback.PlaysDone(), 0);
  EXPECT_EQ(playback.Loops(), 0);  // the new picture's own count
  EXPECT_EQ(timer.interval, 20);   // only the deferred decoding is armed
}

TEST_F(PlaybackTest, AnUnusableLoadLeavesTheControlEmpty) {
  ASSERT_EQ(Load(Animation(3)), 3);
  // An empty buffer, a bare signature and a screen with no frames each give 0, even after a good
  // load.
  const Bytes bad[] = {{}, Bytes{'G', 'I', 'F'}, test::GifBuilder().Screen(1, 1).Trailer().Build()};
  for (const Bytes& b : bad) {
    EXPECT_EQ(playback.LoadGifData(b), 0);
    EXPECT_EQ(playback.CurFrame(), 0);
    EXPECT_EQ(playback.Action(), kStopped);
    EXPECT_FALSE(timer.active);
    EXPECT_FALSE(playback.HoldsGifBytes());
  }
}

TEST_F(PlaybackTest, SizesOverTheCapsFailTheLoad) {
  test::TestFrame wide;
  wide.width = 5000;
  wide.height = 1;
  wide.pixels.assign(5000, 1);
  test::TestFrame tall = wide;
  tall.width = 1;
  tall.height = 5000;
  test::TestFrame empty;  // a picture of nothing but empty frames
  const Bytes canvasTooBig = test::GifBuilder().GlobalTable(test::Ramp(2)).Frame(wide).Frame(tall).Build();
  const Bytes onlyEmpty = test::GifBuilder().GlobalTable(test::Ramp(2)).Frame(empty).Frame(empty).Build();
  GifCaps caps;
  caps.maxCanvasPixels = 4096 * 4096;
  caps.maxStripBytes = 10000;
  test::FakeFrameTimer t;
  Playback capped(t, caps);
  EXPECT_EQ(capped.LoadGifData(canvasTooBig), 0);                                   // 5000 x 5000 canvas
  EXPECT_EQ(capped.LoadGifData(test::SimpleGif(101, 100, Bytes(10100, 1), 2)), 0);  // strip of 10100 bytes
  // The strip cap is inclusive: 100 x 100 = 10000 bytes loads.
  EXPECT_EQ(capped.LoadGifData(test::SimpleGif(100, 100, Bytes(10000, 1), 2)), 1);
  EXPECT_EQ(capped.LoadGifData(onlyEmpty), 0);
  // A failed load leaves the control empty.
  EXPECT_EQ(capped.CurFrame(), 0);
}

TEST_F(PlaybackTest, KeepsPropertiesInTheirRanges) {
  // The minimum delay clamps to the range 10 to 32700.
  playback.SetMinFrameDelay(5);
  EXPECT_EQ(playback.MinFrameDelay(), 10);
  playback.SetMinFrameDelay(40000);
  EXPECT_EQ(playback.MinFrameDelay(), 32700);
  playback.SetLoops(-3);
  // A negative count takes its magnitude; INT_MIN has none in int, so it saturates to INT_MAX.
  EXPECT_EQ(playback.Loops(), 3);
  playback.SetLoops(INT_MIN);
  EXPECT_EQ(playback.Loops(), INT_MAX);
  playback.SetMirrored(2);  // nothing on show: stored for the next load
  EXPECT_EQ(playback.Mirrored(), 2);
}

}  // namespace
}  // namespace anigif
