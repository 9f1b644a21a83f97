/*
 * Tests ParseGifStream and ParseFirstImageHead on files made with GifBuilder. The cases cover
 * signature checks, frame records (position, delay in milliseconds, transparency, table number,
 * interlacing), the picture size taken as the frames' bounding box, disposal mapping, and graphic
 * controls carried across other extensions. They also cover the Netscape loop count, how stray or
 * cut-off bytes end the parse, local table numbering and the frame cap. Offsets taken with
 * GifBuilder::Size() before an append let tests check where each frame's record and span begin.
 */
#include "anigif/core/gif_stream.h"

#include <gtest/gtest.h>

#include <tuple>

#include "anigif/gif_builder.h"

namespace anigif {
namespace {

using test::Bytes;
using test::GifBuilder;
using test::Ramp;
using test::TestFrame;

// A w x h frame at the origin, all index 1, with no graphic control.
TestFrame Plain(int w, int h) {
  TestFrame f;
  f.width = w;
  f.height = h;
  f.pixels.assign(size_t(w) * h, 1);
  return f;
}

// A 4 x 4 screen with a 4-colour global table; std::move is needed because the chained calls
// return a reference to the temporary.
GifBuilder Base() { return std::move(GifBuilder().Screen(4, 4).GlobalTable(Ramp(4))); }

TEST(ParseGifStream, AcceptsBothSignaturesInAnyCaseAndRejectsOthers) {
  const struct {
    const char* signature;
    int frames;
  } cases[] = {{"GIF89a", 1}, {"GIF89A", 1}, {"Gif87a", 1}, {"gif87a", 1}, {"GIF88a", 0}, {"JIF89a", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signature);
    const Bytes gif =
        GifBuilder(c.signature).Screen(2, 2).GlobalTable(Ramp(2)).Frame(Plain(2, 2)).Trailer().Build();
    EXPECT_EQ(ParseGifStream(gif).FrameCount(), c.frames);
  }
  // Five bytes are too short for a signature, so the result is NotGif; empty data gives no frames.
  EXPECT_EQ(ParseGifStream(Bytes{'G', 'I', 'F', '8', '9'}).result, ParseResult::NotGif);
  EXPECT_EQ(ParseGifStream(Bytes{}).FrameCount(), 0);
}

TEST(ParseGifStream, ReadsFrameRecordsAndPictureSize) {
  TestFrame a = Plain(20, 20);
  a.left = 10;
  a.top = 10;
  a.delayCs = 7;
  a.transparent = true;
  a.transparentIndex = 3;
  TestFrame b = Plain(5, 40);
  b.localTable = Ramp(8);
  b.interlaced = true;
  const ParsedGif gif = ParseGifStream(Base().Loops(5).Frame(a).Frame(b).Trailer().Build());
  ASSERT_EQ(gif.result, ParseResult::Ok);
  ASSERT_EQ(gif.FrameCount(), 2);
  // Frame a spans 10 to 30 across and frame b reaches 40 down, so the box is 30 x 40.
  EXPECT_EQ(gif.imageWidth, 30);  // bounding box, not the screen size of 4 x 4
  EXPECT_EQ(gif.imageHeight, 40);
  EXPECT_EQ(gif.loops, 5);
  // A 7-centisecond delay reads as 70 ms.
  EXPECT_EQ(gif.frames[0].delayMs, 70);
  EXPECT_EQ(gif.frames[0].isTransparent, 1);
  EXPECT_EQ(gif.frames[0].transparentIndex, 3);
  // Table 0 is the global table; local tables are numbered from 1.
  EXPECT_EQ(gif.frames[0].colorTable, 0);
  EXPECT_EQ(gif.frames[1].delayMs, 0);
  EXPECT_EQ(gif.frames[1].colorTable, 1);
  EXPECT_TRUE(gif.frames[1].interlaced);
  EXPECT_EQ(gif.colorTables[1].count, 8);
  EXPECT_EQ(gif.colorTables[1].colors[7], Ramp(8)[7]);
  EXPECT_EQ(gif.colorTables[0].colors[3], Ramp(4)[3]);
}

TEST(ParseGifStream, MapsDisposalsAsTheClockExpects) {
  const struct {
    int first, second, wantFirst, wantSecond;
  } cases[] = {{3, 3, 0, 3}, {2, 1, 2, 1}, {4, 7, 0, 0}, {5, 2, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "," << c.second);
    TestFrame a = Plain(2, 2), b = Plain(2, 2);
    a.disposal = c.first;
    b.disposal = c.second;
    const ParsedGif gif = ParseGifStream(Base().Frame(a).Frame(b).Trailer().Build());
    ASSERT_EQ(gif.FrameCount(), 2);
    EXPECT_EQ(gif.frames[0].disposal, c.wantFirst);
    EXPECT_EQ(gif.frames[1].disposal, c.wantSecond);
  }
}

TEST(ParseGifStream, GraphicControlAppliesToTheNextImageAcrossOtherExtensions) {
  GifBuilder b = Base();
  // The controls are written by hand so that a comment sits between them and the image.
  const TestFrame first = Plain(2, 2);
  const size_t controlAt = b.Size();
  // Packed 0x08 means disposal 2 and 0x04 means disposal 1; the second control, with its 4
  // centiseconds, is the one expected (40 ms).
  b.Raw({0x21, 0xF9, 4, 0x08, 9, 0, 0, 0});  // disposal 2, delay 9
  b.Raw({0x21, 0xF9, 4, 0x04, 4, 0, 0, 0});  // a second control replaces the first
  const size_t secondAt = controlAt + 8;
  b.Comment("hello");
  b.Frame(first);
  const size_t plainAt = b.Size();
  b.Frame(Plain(2, 2)).Trailer();
  const ParsedGif gif = ParseGifStream(b.Build());
  ASSERT_EQ(gif.FrameCount(), 2);
  EXPECT_EQ(gif.frames[0].disposal, 1);
  EXPECT_EQ(gif.frames[0].delayMs, 40);
  // A frame with a control records that control's offset as dataStart, not its descriptor's.
  EXPECT_EQ(gif.frames[0].dataStart, secondAt);
  // Without a control of its own: no delay, dataStart is its descriptor.
  EXPECT_EQ(gif.frames[1].delayMs, 0);
  EXPECT_EQ(gif.frames[1].dataStart, plainAt);
  EXPECT_EQ(gif.spans[1].start, plainAt);
}

TEST(ParseGifStream, ReadsTheLoopCountOfTheNetscapeBlock) {
  auto loopsOf = [](const Bytes& extension) {
    return ParseGifStream(Base().Raw(extension).Frame(Plain(2, 2)).Trailer().Build());
  };
  // The block is the 11-byte identifier, then a sub-block of subSize bytes starting with 1 and the
  // count as a little-endian word; size 5 adds two pad bytes.
  auto block = [](const char* id, uint8_t subSize, int count) {
    Bytes b{0x21, 0xFF, 11};
    for (int i = 0; i < 11; ++i) b.push_back(static_cast<uint8_t>(id[i]));
    b.push_back(subSize);
    b.push_back(1);
    b.push_back(static_cast<uint8_t>(count & 255));
    b.push_back(static_cast<uint8_t>(count >> 8));
    if (subSize == 5) b.insert(b.end(), {0, 0});
    b.push_back(0);
    return b;
  };
  EXPECT_EQ(loopsOf(block("NETSCAPE2.0", 3, 0)).loops, 0);
  EXPECT_EQ(loopsOf(block("NETSCAPE2.0", 3, 5)).loops, 5);
  // The identifier is matched without regard to case, and the full 16-bit range is kept.
  EXPECT_EQ(loopsOf(block("netscape2.0", 3, 65535)).loops, 65535);
  // A sub-block of size 5 is not taken as a loop count, so loops stays 0.
  const ParsedGif other = loopsOf(block("NETSCAPE2.0", 5, 9));
  EXPECT_EQ(other.loops, 0);
  EXPECT_EQ(other.FrameCount(), 1);  // the odd sub-block was skipped whole
  // Other application identifiers leave loops at 0.
  EXPECT_EQ(loopsOf(block("ANIMEXTS1.0", 3, 7)).loops, 0);
}

TEST(ParseGifStream, SkipsZeroBytesAndStopsAtAStrayByte) {
  // Zero bytes between blocks are skipped; 0x99 starts no known block, so parsing stops with
  // UnknownBlock and keeps the frame read before it.
  const ParsedGif gif =
      ParseGifStream(Base().Raw({0, 0}).Frame(Plain(2, 2)).Raw({0x99}).Frame(Plain(2, 2)).Build());
  EXPECT_EQ(gif.result, ParseResult::UnknownBlock);
  EXPECT_EQ(gif.FrameCount(), 1);
  EXPECT_EQ(ParseGifStream(Base().Raw({0x99}).Frame(Plain(2, 2)).Build()).FrameCount(), 0);
}

TEST(ParseGifStream, KeepsTheFramesBeforeTheDataEnds) {
  GifBuilder b = Base();
  b.Frame(Plain(2, 2)).Frame(Plain(2, 2));
  const size_t third = b.Size();
  b.Frame(Plain(2, 2)).Trailer();
  const Bytes whole = b.Build();
  // third + 3 ends inside the third descriptor and third + 10 ends just before its code size byte,
  // so both keep two frames; dropping only the trailer keeps three, still Truncated.
  for (size_t cut : {third + 3, third + 10, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    const Bytes part(whole.begin(), whole.begin() + cut);
    const ParsedGif gif = ParseGifStream(part);
    EXPECT_EQ(gif.result, ParseResult::Truncated);
    // Cut inside the third image's sub-blocks: it counts, with the bytes there are.
    EXPECT_EQ(gif.FrameCount(), cut > third + 12 ? 3 : 2);
  }
}

TEST(ParseGifStream, FailsWithoutAnyColourTable) {
  TestFrame local = Plain(2, 2);
  local.localTable = Ramp(2);
  // With no global table and the second frame lacking a local one, the whole parse fails and drops
  // every frame.
  const Bytes gif = GifBuilder().Screen(2, 2).Frame(local).Frame(Plain(2, 2)).Trailer().Build();
  const ParsedGif parsed = ParseGifStream(gif);
  EXPECT_EQ(parsed.result, ParseResult::NoColorTable);
  EXPECT_EQ(parsed.FrameCount(), 0);  // even though the first image had its own
}

TEST(ParseGifStream, ReadsAColourTableOnlyWhenADataByteFollowsIt) {
  // The header and a whole table with nothing after them give no frames.
  Bytes gif = GifBuilder().Screen(2, 2).GlobalTable(Ramp(2)).Build();
  EXPECT_EQ(ParseGifStream(gif).FrameCount(), 0);
  gif.pop_back();  // the table itself cut short
  EXPECT_EQ(ParseGifStream(gif).result, ParseResult::Truncated);
}

TEST(ParseGifStream, NumbersLocalTablesInOrder) {
  GifBuilder b = Base();
  // Odd frames get local tables, so frame 1 uses table 1, frame 9 table 5, even frames table 0;
  // five locals plus the global make six.
  for (int i = 0; i < 11; ++i) {
    TestFrame f = Plain(1, 1);
    if (i % 2) f.localTable = Ramp(2);
    b.Frame(f);
  }
  const ParsedGif gif = ParseGifStream(b.Trailer().Build());
  ASSERT_EQ(gif.FrameCount(), 11);
  EXPECT_EQ(gif.frames[1].colorTable, 1);
  EXPECT_EQ(gif.frames[2].colorTable, 0);
  EXPECT_EQ(gif.frames[9].colorTable, 5);
  EXPECT_EQ(gif.colorTables.size(), 6u);
}

TEST(ParseGifStream, FailsOverTheFrameCap) {
  GifBuilder b = Base();
  for (int i = 0; i < 5; ++i) b.Frame(Plain(1, 1));
  const Bytes gif = b.Trailer().Build();
  GifCaps caps;
  // A cap equal to the frame count passes; one less fails the whole parse with no frames kept.
  caps.maxFrames = 5;
  EXPECT_EQ(ParseGifStream(gif, caps).FrameCount(), 5);
  caps.maxFrames = 4;
  const ParsedGif over = ParseGifStream(gif, caps);
  EXPECT_EQ(over.result, ParseResult::TooManyFrames);
  EXPECT_EQ(over.FrameCount(), 0);
}

// The head parse gives the first frame's record as the whole parse does, and
// reads nothing past the image's LZW code size byte: bytes cut off there, or
// anything at all after it, change nothing.
TEST(ParseFirstImageHead, StopsAtTheFirstImagesCodeSize) {
  TestFrame first = Plain(3, 2);
  first.graphicControl = true;
  first.transparent = true;
  first.transparentIndex = 2;
  first.localTable = Ramp(8);
  GifBuilder b = Base();
  b.Loops(3).Comment("before");
  // Frame writes the 8-byte graphic control before the descriptor, so the image starts 8 bytes
  // past the current size.
  const size_t imageAt = b.Size() + 8;  // after the graphic control
  const Bytes gif = b.Frame(first).Frame(Plain(4, 4)).Trailer().Build();
  // Counts the 10-byte descriptor, the 8-entry local table of 3 bytes each and the code size byte.
  const size_t codeSizeEnd = imageAt + 10 + 3 * 8 + 1;

  const ParsedGif whole = ParseGifStream(gif);
  Bytes cut(gif.begin(), gif.begin() + codeSizeEnd);
  Bytes junkAfter = cut;
  // A stray 0x99 and the start of an extension follow the code size; the head parse must not reach
  // them.
  junkAfter.insert(junkAfter.end(), {0x99, 0x21});
  for (const Bytes& data : {gif, cut, junkAfter}) {
    const ParsedGif head = ParseFirstImageHead(data);
    EXPECT_EQ(head.result, ParseResult::Ok);
    ASSERT_EQ(head.FrameCount(), 1);
    const GifFrame& h = head.frames[0];
    const GifFrame& w = whole.frames[0];
    EXPECT_EQ(std::tie(h.left, h.top, h.width, h.height, h.delayMs, h.colorTable, h.dataStart),
              std::tie(w.left, w.top, w.width, w.height, w.delayMs, w.colorTable, w.dataStart));
    EXPECT_EQ(std::tie(h.isTransparent, h.transparentIndex, h.disposal, h.interlaced),
              std::tie(w.isTransparent, w.transparentIndex, w.disposal, w.interlaced));
    // The span runs from the descriptor through the code size byte.
    EXPECT_EQ(head.spans[0].start, imageAt);
    EXPECT_EQ(head.spans[0].start + head.spans[0].length, codeSizeEnd);
    EXPECT_EQ(std::tie(head.screenWidth, head.screenHeight, head.backgroundIndex),
              std::tie(whole.screenWidth, whole.screenHeight, whole.backgroundIndex));
  }
  cut.pop_back();  // without the code size byte there is no image yet
  EXPECT_EQ(ParseFirstImageHead(cut).FrameCount(), 0);
  EXPECT_EQ(ParseFirstImageHead(cut).result, ParseResult::Truncated);
}

}  // namespace
}  // namespace anigif
