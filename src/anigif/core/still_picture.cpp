/*
 * Draws a GIF's first image as a still ARGB picture. StillPictureLayout sizes the canvas from the
 * parsed stream and checks it against the pixel cap. DecodeStillPicture fills the canvas,
 * LZW-decodes the first image's codes, and maps each index through a 256-entry lookup into the
 * caller's rows. BuildLookup and FillOf supply the per-index colours and the fill, which stays
 * wherever no decoded pixel lands. The buffer must hold layout.height rows of layout.width words.
 */
#include "anigif/core/still_picture.h"

#include <algorithm>

#include "anigif/core/frame_strip.h"

namespace anigif {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kPastTable = 0x00FFFFFFu;  // an index the colour table does not have
constexpr uint32_t kRgbMask = 0x00FFFFFFu;

// Colour of each index for the first image: opaque table colours, the
// transparent index with alpha 0.
void BuildLookup(const GifFrame& f, const ColorTable& table, uint32_t (&lookup)[256]) {
  // A 4-colour table maps 0..3 to opaque colours and 4..255 to kPastTable, whose alpha is 0.
  for (int i = 0; i < 256; ++i) lookup[i] = i < table.count ? kOpaque | table.colors[i] : kPastTable;
  // Only the alpha is cleared, so a transparent pixel keeps its table colour's RGB.
  if (f.isTransparent) lookup[f.transparentIndex] &= kRgbMask;
}

// What the canvas holds where the first image does not reach.
uint32_t FillOf(const ParsedGif& gif, const StillLayout& layout, const uint32_t (&lookup)[256]) {
  const GifFrame& f = gif.frames.front();
  // When the image covers the canvas, the fill shows only where decoding stops early, and it is
  // then 0.
  const bool covers = f.left == 0 && f.top == 0 && f.width >= layout.width && f.height >= layout.height;
  if (covers) return 0;
  // The transparent colour wins over the background index.
  if (f.isTransparent) return lookup[f.transparentIndex];
  if (gif.backgroundIndex >= 0) return lookup[gif.backgroundIndex];
  return 0;
}

}  // namespace

StillLayout StillPictureLayout(const ParsedGif& gif, int64_t maxPixels) {
  if (gif.frames.empty()) return {};
  const GifFrame& f = gif.frames.front();
  StillLayout layout;
  // A screen size of 0 falls back to the image's edge: left 10 and width 20 give 30.
  layout.width = gif.screenWidth > 0 ? gif.screenWidth : f.left + f.width;
  layout.height = gif.screenHeight > 0 ? gif.screenHeight : f.top + f.height;
  layout.transparent = f.isTransparent != 0;
  // The products are 64-bit, so 65535 × 65535 cannot overflow before the cap is compared.
  if (int64_t{layout.width} * layout.height > maxPixels || int64_t{f.width} * f.height > maxPixels) return {};
  return layout;
}

LzwResult DecodeStillPicture(std::span<const uint8_t> data, const ParsedGif& gif, const StillLayout& layout,
                             uint32_t* pixels, size_t strideWords, LzwDecoder& lzw) {
  if (gif.frames.empty() || layout.IsEmpty()) return LzwResult::Truncated;
  const GifFrame& f = gif.frames.front();
  uint32_t lookup[256];
  BuildLookup(f, gif.colorTables[f.colorTable], lookup);
  const uint32_t fill = FillOf(gif, layout, lookup);
  // The fill goes down first, so anything the image never reaches keeps it.
  for (int y = 0; y < layout.height; ++y)
    std::fill_n(pixels + static_cast<size_t>(y) * strideWords, layout.width, fill);
  if (f.width == 0 || f.height == 0) return LzwResult::Ok;

  // The first byte is the LZW minimum code size; the rest are the code blocks.
  const std::span<const uint8_t> image = ImageCodes(data, gif.spans.front());
  if (image.empty()) return LzwResult::Truncated;
  const size_t w = f.width, h = f.height;
  const LzwResult result = lzw.Decode(image[0], image.subspan(1), w * h);
  // The clamp keeps every row read inside w*h indexes.
  const size_t written = std::min(lzw.PixelsWritten(), w * h);

  // The part of each image row inside the canvas.
  const int x0 = f.left, x1 = std::min<int>(f.left + f.width, layout.width);
  const uint8_t* src = lzw.Pixels();
  // r counts rows in stream order, and a partial last row still runs: w 10 and 25 written give two
  // full rows and one of 5.
  for (size_t r = 0; r * w < written; ++r) {
    const int row = f.interlaced ? InterlacedRow(static_cast<int>(r), f.height) : static_cast<int>(r);
    const int y = f.top + row;
    const size_t n = std::min(w, written - r * w);
    // x0 >= x1 when the image starts right of the canvas.
    if (y >= layout.height || x0 >= x1) continue;
    uint32_t* dst = pixels + static_cast<size_t>(y) * strideWords;
    const uint8_t* indexes = src + r * w;
    const int end = std::min<int>(x1, x0 + static_cast<int>(n));
    for (int x = x0; x < end; ++x) dst[x] = lookup[indexes[x - x0]];
  }
  return result;
}

}  // namespace anigif
