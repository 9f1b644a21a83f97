#pragma once
// The GIF stream parser: walks the block structure of GIF87a/GIF89a data once,
// records one frame per image (rectangle, delay, disposal, transparency,
// colour table, where its bytes lie) and the picture's size and loop count.
// It decodes no pixels; FrameStrip does that from the recorded spans.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "anigif/core/gif_caps.h"

namespace anigif {

// One image of the file.
struct GifFrame {
  int32_t left = 0;        // 0..65535 (mirroring moves it)
  int32_t top = 0;         // 0..65535
  int32_t width = 0;       // 0..65535
  int32_t height = 0;      // 0..65535
  int32_t delayMs = 0;     // graphic control delay x 10 [ms]; 0 without one
  int32_t colorTable = 0;  // index into ParsedGif::colorTables: 0 global, 1.. local
  // Offset of the frame's graphic control extension ("!") or, without one, of
  // its image descriptor (",").
  size_t dataStart = 0;
  int32_t stripX = 0;  // x offset of the frame in the frame strip
  uint8_t transparentIndex = 0;
  uint8_t isTransparent = 0;  // 1 when the graphic control's flag is set
  uint8_t disposal = 0;       // 0..3
  bool interlaced = false;
};

// Where a frame's image block lies: from its image descriptor's "," to its
// block terminator (cut at the end of the data for a truncated file).
struct GifFrameSpan {
  size_t start = 0;
  size_t length = 0;
};

// A colour table as 0x00RRGGBB values; entries from count to 255 stay black.
struct ColorTable {
  std::array<uint32_t, 256> colors{};
  int count = 0;  // 2, 4, ..., 256; 0 for a missing global table
};

enum class ParseResult {
  Ok,             // ended at the trailer
  Truncated,      // the data ended early; the frames completed before count
  UnknownBlock,   // a byte that starts no block; the frames before it count
  NotGif,         // no GIF87a/GIF89a signature
  NoColorTable,   // an image with neither a local nor a global table
  TooManyFrames,  // over GifCaps::maxFrames
};
const char* ParseResultName(ParseResult result);

struct ParsedGif {
  ParseResult result = ParseResult::NotGif;
  std::vector<GifFrame> frames;  // empty when the data is unusable
  std::vector<GifFrameSpan> spans;
  std::vector<ColorTable> colorTables;  // [0] the global table
  int32_t imageWidth = 0;               // largest left + width over the frames
  int32_t imageHeight = 0;              // largest top + height
  int32_t screenWidth = 0;              // the header's logical screen, 0..65535
  int32_t screenHeight = 0;             // (the still pictures' canvas)
  int32_t backgroundIndex = -1;         // the header's background colour; -1 without a global table
  int32_t loops = 0;                    // NETSCAPE2.0 loop count, 0..65535

  int FrameCount() const { return static_cast<int>(frames.size()); }
};

// The image block's LZW minimum code size byte and its data sub-blocks: what
// follows the 10-byte descriptor and the local colour table. Empty when the
// span ends before the code size byte.
std::span<const uint8_t> ImageCodes(std::span<const uint8_t> gif, const GifFrameSpan& span);

// Never fails by exception. The animation is the bounding box of its frames;
// only the still picture of the first frame uses the logical screen.
ParsedGif ParseGifStream(std::span<const uint8_t> gif, const GifCaps& caps = {});

// The header and the blocks up to the first image's descriptor, its colour
// table and its LZW code size byte; none of its data sub-blocks or anything
// after them is read, so a large file's pages stay untouched. At most one
// frame, whose span ends at the code size; result Ok once that frame is read.
// Enough for the still picture's size and kind (StillPictureLayout), not for
// decoding it.
ParsedGif ParseFirstImageHead(std::span<const uint8_t> gif);

}  // namespace anigif
