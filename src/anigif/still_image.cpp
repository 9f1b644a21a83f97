/*
 * Qt front end to the core still-picture code. StillImageSize reads only the header and first
 * descriptor, while DecodeStillImage parses the whole stream, allocates a QImage of the layout's
 * size and format, and decodes into its bits.
 */
#include "anigif/still_image.h"

#include "anigif/core/still_picture.h"

namespace anigif {

QSize StillImageSize(std::span<const uint8_t> gif) {
  const StillLayout layout = StillPictureLayout(ParseFirstImageHead(gif));
  return layout.IsEmpty() ? QSize() : QSize(layout.width, layout.height);
}

QImage DecodeStillImage(std::span<const uint8_t> gif) {
  const ParsedGif parsed = ParseGifStream(gif);
  const StillLayout layout = StillPictureLayout(parsed);
  if (layout.IsEmpty()) return {};
  QImage image(layout.width, layout.height,
               layout.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // A null QImage here means the allocation failed.
  if (image.isNull()) return {};
  LzwDecoder lzw;
  // Both formats use 4 bytes a pixel with 32-bit-aligned rows, so bytesPerLine / 4 is the word
  // stride.
  const LzwResult result = DecodeStillPicture(gif, parsed, layout, reinterpret_cast<uint32_t*>(image.bits()),
                                              static_cast<size_t>(image.bytesPerLine()) / 4, lzw);
  // Other results keep the pixels decoded so far.
  if (result == LzwResult::BadCodeSize) return {};
  return image;
}

}  // namespace anigif
