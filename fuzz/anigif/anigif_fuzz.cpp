// One input = the bytes of a GIF file. Every frame the control would show is
// composed, the picture is mirrored both ways, and the frame on show is
// re-encoded and decoded again: the round trip must give the same indexes.
// The still picture of the first frame is drawn as the static pictures are.
// The round trip costs more than decoding and composing together, so the
// fuzzer takes it for one input in kRoundTripOneIn only, chosen by a hash of
// the input's bytes (a crash reproduces from its file); the replay of the
// corpus takes it for every input.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "anigif/core/compute_scale.h"
#include "anigif/core/playback.h"
#include "anigif/core/still_picture.h"

namespace {

class NullTimer : public anigif::FrameTimer {
 public:
  void Start(int) override { active = true; }
  void Stop() override { active = false; }
  bool IsActive() const override { return active; }
  bool active = false;
};

bool TakesRoundTrip(const uint8_t* data, size_t size) {
#ifdef ANIGIF_FUZZ_REPLAY
  (void)data;
  (void)size;
  return true;
#else
  constexpr uint32_t kRoundTripOneIn = 16;
  uint32_t hash = 2166136261u;  // FNV-1a
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash % kRoundTripOneIn == 0;
#endif
}

void CheckRoundTrip(const anigif::Playback& playback) {
  const std::vector<uint8_t> gif = playback.EncodeCurrentFrame();
  if (gif.empty()) return;
  const anigif::GifFrame& shown = playback.Picture().frames[playback.CurFrame() - 1];
  anigif::ParsedGif again = anigif::ParseGifStream(gif);
  if (again.result != anigif::ParseResult::Ok || again.FrameCount() != 1) __builtin_trap();
  anigif::FrameStrip strip;
  if (!strip.Create(again.frames, anigif::kMaxStripBytes)) __builtin_trap();
  anigif::LzwDecoder lzw;
  if (strip.DecodeFrame(gif, again.spans[0], again.frames[0], lzw) != anigif::LzwResult::Ok) __builtin_trap();
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      if (strip.Row(y)[x] != playback.Strip().Row(y)[shown.stripX + x]) __builtin_trap();
}

// The still picture (within its size caps); every pixel written stays inside
// the caller's rows (the sanitizers watch the buffer).
void DrawStillPicture(std::span<const uint8_t> bytes) {
  const anigif::ParsedGif gif = anigif::ParseGifStream(bytes);
  const anigif::StillLayout layout = anigif::StillPictureLayout(gif);
  if (layout.IsEmpty()) return;
  std::vector<uint32_t> pixels(static_cast<size_t>(layout.width) * layout.height);
  anigif::LzwDecoder lzw;
  anigif::DecodeStillPicture(bytes, gif, layout, pixels.data(), static_cast<size_t>(layout.width), lzw);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DrawStillPicture(std::span<const uint8_t>(data, size));
  NullTimer timer;
  // The control's own caps: a file the product would take is fuzzed whole.
  anigif::Playback playback(timer, anigif::GifCaps{});
  const int n = playback.LoadGifData(std::vector<uint8_t>(data, data + size));
  if (n == 0) return 0;
  const bool roundTrip = TakesRoundTrip(data, size);
  anigif::ComputeScale(size % 5, 300, 200, playback.ImageWidth(), playback.ImageHeight());
  if (playback.DecodePending()) playback.OnTimer();
  const int steps = n < 64 ? n : 64;
  for (int i = 0; i < steps; ++i) {
    playback.SetAction(anigif::kActionStep);
    if (roundTrip && i < 8) CheckRoundTrip(playback);
  }
  playback.SetMirrored(3);
  playback.SetAction(anigif::kActionStep);
  if (roundTrip) CheckRoundTrip(playback);
  playback.SetAction(anigif::kActionRewind);
  for (int i = 0; i < 4 && timer.active; ++i) playback.OnTimer();
  return 0;
}
