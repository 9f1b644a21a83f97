// Decoding: ours (parse and decode every frame into the strip) against
// giflib's DGifSlurp. Composition: ours (decode, then compose every frame
// with transparency and disposal) against Qt's QImageReader reading every
// frame. The corpus is written by giflib; each class is timed by Google
// Benchmark, then one ratio line per class compares the times.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include "anigif/core/compositor.h"
#include "anigif/core/frame_strip.h"
#include "anigif/core/gif_stream.h"
#include "anigif/giflib_io.h"

namespace {

using Bytes = std::vector<uint8_t>;
using anigif::test::RefFrame;

// The three pixel patterns. Flat gives every pixel of a frame the same index, which cycles 1, 2, 3
// with the frame number. Gradient rises along x and shifts with y and the frame. Noise takes each
// index from the shared random generator.
enum class Content { Flat, Gradient, Noise };

// One size and pattern of test GIF. The gif field stays empty until Build writes the encoded file
// into it.
struct CorpusClass {
  CorpusClass(std::string n, int w, int h, int f, Content c, bool inter = false, bool local = false)
      : name(std::move(n)),
        width(w),
        height(h),
        frames(f),
        content(c),
        interlaced(inter),
        localTables(local) {}
  std::string name;
  int width, height, frames;
  Content content;
  bool interlaced;
  bool localTables;
  Bytes gif;
};

// Gives n random 24-bit colours. The top byte is masked off, and one seed always gives the same
// table because mt19937 is deterministic.
std::vector<uint32_t> Palette(int n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint32_t> t(n);
  for (auto& c : t) c = rng() & 0xFFFFFF;
  return t;
}

// Gives frame pixels as palette indices, row by row.
Bytes Pixels(Content content, int w, int h, int frame, std::mt19937& rng) {
  Bytes p(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t v = 0;
      switch (content) {
        case Content::Flat:
          v = static_cast<uint8_t>(1 + (frame % 3));
          break;
        case Content::Gradient:
          // max(1, w - 1) keeps a one-pixel-wide frame from dividing by zero. At w = 256, x = 255,
          // y = 3, frame 2: 255*255/255 + 3 + 2 = 260, and & 255 wraps it to 4.
          v = static_cast<uint8_t>((x * 255 / std::max(1, w - 1) + y + frame) & 255);
          break;
        case Content::Noise:
          v = static_cast<uint8_t>(rng());
          break;
      }
      p[size_t(y) * w + x] = v;
    }
  return p;
}

void Build(CorpusClass& c) {
  // A fixed seed makes the noise frames the same on every run, so every run times the same bytes.
  std::mt19937 rng(7);
  std::vector<RefFrame> frames;
  for (int k = 0; k < c.frames; ++k) {
    RefFrame f;
    // Later frames cover a moving part of the picture, some with transparency
    // and disposal, as animated effects do.
    const bool whole = k == 0;
    // Later frames are three quarters of each side, at least 1 pixel. For 800x600 that is 600x450.
    f.width = whole ? c.width : std::max(1, c.width * 3 / 4);
    f.height = whole ? c.height : std::max(1, c.height * 3 / 4);
    // The +1 keeps the modulus at 1 or more and the frame inside the picture. For 800x600 at k =
    // 2: left = 14 % 201 = 14, top = 10 % 151 = 10.
    f.left = whole ? 0 : (k * 7) % (c.width - f.width + 1);
    f.top = whole ? 0 : (k * 5) % (c.height - f.height + 1);
    f.pixels = Pixels(c.content, f.width, f.height, k, rng);
    f.interlaced = c.interlaced;
    f.delayCs = 5;
    // Later frames cycle the disposal 2, 3, 1 for k = 1, 2, 3.
    f.disposal = whole ? 1 : 1 + k % 3;
    // Odd later frames make index 0 transparent.
    if (!whole && k % 2) f.transparentIndex = 0;
    if (c.localTables) f.localTable = Palette(256, 100 + k);
    frames.push_back(std::move(f));
  }
  c.gif = anigif::test::GiflibWrite(Palette(256, 1), frames);
}

std::vector<CorpusClass>& Corpus() {
  // Built once, on the first call. Benchmarks are registered with pointers into this vector, which
  // is never resized afterwards.
  static std::vector<CorpusClass> corpus = [] {
    std::vector<CorpusClass> c = {
        {"flat 64x64 x1", 64, 64, 1, Content::Flat},
        {"flat 800x600 x10", 800, 600, 10, Content::Flat},
        {"gradient 256x256 x10", 256, 256, 10, Content::Gradient},
        {"gradient 800x600 x1", 800, 600, 1, Content::Gradient},
        {"noise 64x64 x100", 64, 64, 100, Content::Noise},
        {"noise 256x256 x10", 256, 256, 10, Content::Noise},
        {"noise 800x600 x1", 800, 600, 1, Content::Noise},
        {"interlaced gradient 800x600 x1", 800, 600, 1, Content::Gradient, true},
        {"interlaced noise 256x256 x10", 256, 256, 10, Content::Noise, true},
        {"local tables 128x128 x100", 128, 128, 100, Content::Gradient, false, true},
        {"local tables noise 200x150 x30", 200, 150, 30, Content::Noise, false, true},
    };
    for (auto& k : c) Build(k);
    return c;
  }();
  return corpus;
}

struct Decoded {
  anigif::ParsedGif parsed;
  anigif::FrameStrip strip;
};

// A failed Create aborts, so a broken decode is never timed. Each frame is then decoded into its
// place in the strip.
void DecodeOurs(const Bytes& gif, Decoded& d, anigif::LzwDecoder& lzw) {
  d.parsed = anigif::ParseGifStream(gif);
  if (!d.strip.Create(d.parsed.frames, anigif::kMaxStripBytes)) std::abort();
  for (int k = 0; k < d.parsed.FrameCount(); ++k)
    d.strip.DecodeFrame(gif, d.parsed.spans[k], d.parsed.frames[k], lzw);
}

void BM_DecodeOurs(benchmark::State& state, const CorpusClass* c) {
  for (auto _ : state) {
    // The decoder state and results are built inside the timed loop, so each iteration includes
    // their setup.
    anigif::LzwDecoder lzw;
    Decoded d;
    DecodeOurs(c->gif, d, lzw);
    // Touching a row keeps the decode from being optimised away.
    benchmark::DoNotOptimize(d.strip.Row(0));
  }
}

void BM_DecodeGiflib(benchmark::State& state, const CorpusClass* c) {
  for (auto _ : state) {
    auto frames = anigif::test::GiflibSlurp(c->gif);
    // A frame count that differs from the class aborts the run.
    if (frames.size() != size_t(c->frames)) std::abort();
    benchmark::DoNotOptimize(frames.data());
  }
}

void BM_ComposeOurs(benchmark::State& state, const CorpusClass* c) {
  for (auto _ : state) {
    anigif::LzwDecoder lzw;
    Decoded d;
    DecodeOurs(c->gif, d, lzw);
    anigif::Compositor canvas;
    canvas.Create(d.parsed.imageWidth, d.parsed.imageHeight,
                  anigif::ChooseBackground(d.parsed.frames, d.parsed.imageWidth, d.parsed.imageHeight));
    // ShowFrame counts frames from 1 here, unlike the decode loops, which count from 0.
    for (int k = 1; k <= d.parsed.FrameCount(); ++k) {
      canvas.ShowFrame(k, d.parsed, d.strip);
      benchmark::DoNotOptimize(canvas.Pixels());
    }
  }
}

void BM_ComposeQt(benchmark::State& state, const CorpusClass* c) {
  // The bytes are wrapped once, untimed. Each iteration opens a new buffer and reader, so every
  // pass reads from the first frame.
  const QByteArray data(reinterpret_cast<const char*>(c->gif.data()), qsizetype(c->gif.size()));
  for (auto _ : state) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    int n = 0;
    while (reader.canRead()) {
      QImage image = reader.read();
      // A null image ends reading early. The count check below then aborts.
      if (image.isNull()) break;
      benchmark::DoNotOptimize(image.constBits());
      ++n;
    }
    if (n != c->frames) std::abort();
  }
}

// Times mean nothing unless both decoders agree: check every frame once.
void CheckCorpus() {
  // Compares each frame row by row. Our strip row y, from f.stripX for f.width pixels, must match
  // giflib's pixels starting at y * width.
  for (const CorpusClass& c : Corpus()) {
    anigif::LzwDecoder lzw;
    Decoded d;
    DecodeOurs(c.gif, d, lzw);
    const auto slurped = anigif::test::GiflibSlurp(c.gif);
    for (int k = 0; k < d.parsed.FrameCount(); ++k) {
      const anigif::GifFrame& f = d.parsed.frames[k];
      for (int y = 0; y < f.height; ++y)
        if (!std::equal(d.strip.Row(y) + f.stripX, d.strip.Row(y) + f.stripX + f.width,
                        slurped.at(k).pixels.begin() + size_t(y) * f.width)) {
          // Exits before any benchmark is registered or run.
          std::fprintf(stderr, "%s: frame %d differs from giflib's\n", c.name.c_str(), k + 1);
          std::exit(1);
        }
    }
  }
}

// Remembers each benchmark's time per iteration for the ratio lines.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  // Keyed by the registered name, such as "decode/ours/flat 64x64 x1", which is how main finds
  // each pair.
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      seconds[r.run_name.function_name] =
          r.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(r.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Runs the check before registration, so a disagreement stops the program with no timings.
  CheckCorpus();
  for (const CorpusClass& c : Corpus()) {
    // Each benchmark runs for at least 0.2 s.
    benchmark::RegisterBenchmark(("decode/ours/" + c.name).c_str(), BM_DecodeOurs, &c)->MinTime(0.2);
    benchmark::RegisterBenchmark(("decode/giflib/" + c.name).c_str(), BM_DecodeGiflib, &c)->MinTime(0.2);
    benchmark::RegisterBenchmark(("compose/ours/" + c.name).c_str(), BM_ComposeOurs, &c)->MinTime(0.2);
    benchmark::RegisterBenchmark(("compose/qt/" + c.name).c_str(), BM_ComposeQt, &c)->MinTime(0.2);
  }
  // Parses the command-line flags after registration. A filter that drops one side of a pair
  // leaves no entry, and the find checks below then skip its ratio line.
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;  // plain text: the lines end up in logs
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  for (const CorpusClass& c : Corpus()) {
    auto& s = reporter.seconds;
    const auto ours = s.find("decode/ours/" + c.name), giflib = s.find("decode/giflib/" + c.name);
    if (ours != s.end() && giflib != s.end())
      std::printf("decode ratio giflib/ours  %-32s %6.2f\n", c.name.c_str(), giflib->second / ours->second);
  }
  for (const CorpusClass& c : Corpus()) {
    auto& s = reporter.seconds;
    const auto ours = s.find("compose/ours/" + c.name), qt = s.find("compose/qt/" + c.name);
    if (ours != s.end() && qt != s.end())
      std::printf("compose ratio qt/ours     %-32s %6.2f\n", c.name.c_str(), qt->second / ours->second);
  }
  benchmark::Shutdown();
  return 0;
}
