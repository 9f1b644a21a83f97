/*
 * Tests EncodeFrameAsGif, which writes one frame of a FrameStrip as a one-image GIF. The tests pin
 * exact bytes for tiny frames, the colour table padding and the transparency control, the clear
 * the LZW stream sends when its code table fills, sub-block sizing, and round trips back through
 * ParseGifStream, FrameStrip::DecodeFrame and LzwDecoder. StripFixture fills a strip in which each
 * frame starts at its own stripX column. Decode turns a written file back into row-major indexes.
 */
#include "anigif/core/gif_encoder.h"

#include <gtest/gtest.h>

#include "anigif/core/playback.h"
#include "anigif/fake_frame_timer.h"
#include "anigif/gif_builder.h"

namespace anigif {
namespace {

using test::Bytes;

// A strip holding the given frames (pixels top row first).
struct StripFixture {
  std::vector<GifFrame> frames;
  FrameStrip strip;

  // Create runs before any pixel is written because it gives each frame its stripX; every row is
  // shared, so frame k's pixel x lands at stripX + x.
  explicit StripFixture(const std::vector<std::tuple<int, int, Bytes>>& sizes) {
    for (const auto& [w, h, pixels] : sizes) {
      GifFrame f;
      f.width = w;
      f.height = h;
      frames.push_back(f);
    }
    EXPECT_TRUE(strip.Create(frames, 1 << 24));
    for (size_t k = 0; k < sizes.size(); ++k) {
      const auto& [w, h, pixels] = sizes[k];
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) strip.Row(y)[frames[k].stripX + x] = pixels[size_t(y) * w + x];
    }
  }
};

// Only the first count slots get ramp colours; the rest of the 256 keep their defaults.
ColorTable Table(int count) {
  ColorTable t;
  const auto ramp = test::Ramp(count);
  std::copy(ramp.begin(), ramp.end(), t.colors.begin());
  t.count = count;
  return t;
}

// The data sub-blocks and their terminator, from a file the encoder wrote.
Bytes DataBlocks(const Bytes& gif) {
  // Skips 13 header bytes and 3 * 256 table bytes (the encoder always writes 256 entries), then an
  // 8-byte graphic control if one is there, the 10-byte descriptor and the code size byte.
  // Dropping the last byte removes the ';' trailer.
  const size_t at = 781 + (gif[781] == 0x21 ? 8 : 0) + 10 + 1;
  return Bytes(gif.begin() + at, gif.end() - 1);
}

struct Decoded {
  ParsedGif parsed;
  Bytes pixels;
};

// The pixels stay empty unless the file parses to exactly one frame.
Decoded Decode(const Bytes& gif) {
  Decoded d;
  d.parsed = ParseGifStream(gif);
  EXPECT_EQ(d.parsed.result, ParseResult::Ok);
  if (d.parsed.FrameCount() != 1) return d;
  FrameStrip strip;
  EXPECT_TRUE(strip.Create(d.parsed.frames, 1 << 24));
  LzwDecoder lzw;
  EXPECT_EQ(strip.DecodeFrame(gif, d.parsed.spans[0], d.parsed.frames[0], lzw), LzwResult::Ok);
  for (int y = 0; y < strip.Height(); ++y)
    d.pixels.insert(d.pixels.end(), strip.Row(y), strip.Row(y) + strip.Width());
  return d;
}

TEST(EncodeFrameAsGif, WritesTheWorkedExamplesByteForByte) {
  StripFixture one({{1, 1, {5}}});
  const Bytes a = EncodeFrameAsGif(one.strip, one.frames[0], Table(8));
  // The data is clear 256, code 5 and end 257 at 9 bits each: 27 bits in 4 bytes. With its length
  // byte, the terminator and ';', that adds 7 bytes after the code size.
  ASSERT_EQ(a.size(), 781u + 10 + 1 + 5 + 2);
  // 0x87 sets the global table flag with size field 7, which means 256 entries even though
  // Table(8) holds only 8.
  EXPECT_EQ(Bytes(a.begin(), a.begin() + 13), (Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x87, 0, 0}));
  // The descriptor puts the frame at 0, 0, 1 x 1, with no local table, followed by code size 8.
  EXPECT_EQ(Bytes(a.begin() + 781, a.begin() + 792), (Bytes{0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 8}));
  EXPECT_EQ(DataBlocks(a), (Bytes{4, 0, 11, 4, 4, 0}));
  EXPECT_EQ(a.back(), ';');

  // Four pixels of 1 encode as 256, 1, 258 (the pair 1 1), 1, 257: 45 bits in 6 bytes.
  StripFixture four({{2, 2, {1, 1, 1, 1}}});
  EXPECT_EQ(DataBlocks(EncodeFrameAsGif(four.strip, four.frames[0], Table(8))),
            (Bytes{6, 0, 3, 8, 12, 16, 16, 0}));
}

TEST(EncodeFrameAsGif, WritesTheTableAndTheTransparency) {
  StripFixture s({{2, 1, {3, 0}}});
  const Bytes opaque = EncodeFrameAsGif(s.strip, s.frames[0], Table(4));
  EXPECT_EQ(opaque[781], 0x2C);
  const auto ramp = test::Ramp(4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ((opaque[13 + 3 * i] << 16) | (opaque[14 + 3 * i] << 8) | opaque[15 + 3 * i], int(ramp[i]));
  // Table slots 4 to 255, from byte 13 + 3 * 4 = 25 up to 781, are written as zeros.
  EXPECT_TRUE(std::all_of(opaque.begin() + 25, opaque.begin() + 781, [](uint8_t b) { return b == 0; }));

  s.frames[0].isTransparent = 1;
  s.frames[0].transparentIndex = 3;
  const Bytes clear = EncodeFrameAsGif(s.strip, s.frames[0], Table(4));
  // The control's packed byte 1 sets transparency with disposal 0; a zero delay word and index 3
  // follow, then the terminator and the descriptor.
  EXPECT_EQ(Bytes(clear.begin() + 781, clear.begin() + 790), (Bytes{0x21, 0xF9, 4, 1, 0, 0, 3, 0, 0x2C}));
}

TEST(EncodeFrameAsGif, ClearsAtCode4096AndGoesOnAtNineBits) {
  // Noise over 256 colours rarely repeats pairs, so 10000 pixels fill all 4096 entries and force a
  // clear.
  const Bytes pixels = test::Noise(100 * 100, 256, 11);
  StripFixture s({{100, 100, pixels}});
  const Bytes gif = EncodeFrameAsGif(s.strip, s.frames[0], Table(256));
  // Read the codes back with the decoder's width rule.
  Bytes data;
  const Bytes blocks = DataBlocks(gif);
  for (size_t i = 0; blocks[i] != 0; i += blocks[i] + 1)
    data.insert(data.end(), &blocks[i + 1], &blocks[i + 1 + blocks[i]]);
  size_t bit = 0;
  // The reader mirrors the decoder: after a clear, the first code adds no entry; every later code
  // adds one and widens when next reaches 2^width.
  int width = 9, next = 258, clearsAt12 = 0, widthAfterClear = 0;
  bool first = true;
  for (;;) {
    int code = 0;
    for (int b = 0; b < width; ++b, ++bit) code |= ((data[bit / 8] >> (bit % 8)) & 1) << b;
    if (code == 257) break;
    if (code == 256) {
      if (width == 12) ++clearsAt12;
      width = 9;
      next = 258;
      first = true;
      continue;
    }
    // Records the width of the first code after the first clear sent at 12 bits; that code must be
    // back at 9 bits.
    if (clearsAt12 == 1 && !widthAfterClear) widthAfterClear = width;
    if (!first && next < 4096 && ++next == (1 << width) && width < 12) ++width;
    first = false;
  }
  EXPECT_GE(clearsAt12, 1);
  EXPECT_EQ(widthAfterClear, 9);
  EXPECT_EQ(Decode(gif).pixels, pixels);
}

TEST(EncodeFrameAsGif, FillsExactlyOneBlockWithoutAnEmptyOneAfterIt) {
  bool found = false;
  for (int w = 100; w < 400 && !found; ++w) {
    StripFixture s({{w, 1, test::Noise(w, 256, 5)}});
    const Bytes gif = EncodeFrameAsGif(s.strip, s.frames[0], Table(256));
    const Bytes blocks = DataBlocks(gif);
    // Tries widths until the data fills exactly one 254-byte sub-block; the byte after it must
    // then be the terminator.
    if (blocks[0] != 254 || blocks.size() != 256) continue;
    found = true;
    EXPECT_EQ(blocks[255], 0);
    EXPECT_EQ(gif.back(), ';');
    EXPECT_EQ(Decode(gif).pixels, test::Noise(w, 256, 5));
  }
  EXPECT_TRUE(found);
}

TEST(EncodeFrameAsGif, RoundTripsThroughTheDecoder) {
  const struct {
    const char* name;
    int w, h, colors;
    Bytes pixels;
  } cases[] = {
      {"noise", 64, 64, 256, test::Noise(64 * 64, 256, 1)},
      {"flat", 300, 200, 2, Bytes(300 * 200, 1)},
      {"gradient", 90, 70, 64, test::Gradient(90, 70, 64)},
      {"one column", 1, 50, 16, test::Noise(50, 16, 2)},
      {"zeros", 5000, 3, 4, Bytes(15000, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StripFixture s({{c.w, c.h, c.pixels}});
    const Decoded d = Decode(EncodeFrameAsGif(s.strip, s.frames[0], Table(c.colors)));
    ASSERT_EQ(d.parsed.FrameCount(), 1);
    EXPECT_EQ(d.parsed.frames[0].width, c.w);
    // The last colour of each table surviving the round trip shows that all count entries were
    // written.
    EXPECT_EQ(d.parsed.colorTables[0].colors[c.colors - 1], test::Ramp(c.colors).back());
    EXPECT_EQ(d.pixels, c.pixels);
  }
}

TEST(EncodeFrameAsGif, TakesAShortFrameFromItsOwnTopLeft) {
  const Bytes tall = test::Noise(3 * 9, 8, 1), shortOne = test::Noise(4 * 2, 8, 2);
  StripFixture s({{3, 9, tall}, {4, 2, shortOne}});
  // The short frame sits beside the taller one in the strip; encoding must start at its own stripX
  // on row 0 and take only its 2 rows.
  EXPECT_EQ(Decode(EncodeFrameAsGif(s.strip, s.frames[1], Table(8))).pixels, shortOne);
  // A frame record with no size gives an empty result.
  EXPECT_TRUE(EncodeFrameAsGif(s.strip, GifFrame{}, Table(8)).empty());
}

TEST(EncodeFrameAsGif, ReturnsTheFrameAsTheMirroredControlShowsIt) {
  const Bytes pixels = {1, 2, 3, 4, 5, 6};
  test::FakeFrameTimer timer;
  Playback playback(timer);
  playback.SetMirrored(1);
  ASSERT_EQ(playback.LoadGifData(test::SimpleGif(3, 2, pixels, 8)), 1);
  // Mirror style 1 flips left to right, so rows 1 2 3 / 4 5 6 come out as 3 2 1 / 6 5 4; style 3
  // flips both ways.
  EXPECT_EQ(Decode(playback.EncodeCurrentFrame()).pixels, (Bytes{3, 2, 1, 6, 5, 4}));
  playback.SetMirrored(3);
  EXPECT_EQ(Decode(playback.EncodeCurrentFrame()).pixels, (Bytes{6, 5, 4, 3, 2, 1}));
}

}  // namespace
}  // namespace anigif
