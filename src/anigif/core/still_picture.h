#pragma once
// A GIF's first image as a still picture, the way the table has always shown
// its static pictures: the canvas is the header's logical screen (the first
// image's right or bottom edge where the header says 0). Where the first
// image leaves part of the canvas uncovered, that part takes the transparent
// colour, or without one the header's background colour, or else stays 0.
// Every pixel of the image is drawn, the transparent ones with alpha 0 and
// their table colour kept; an index past the colour table is 0x00FFFFFF.
// Pixels outside the canvas are cut off.
//
// Pixels are 0xAARRGGBB, not premultiplied (QImage's Format_ARGB32; a picture
// without a transparent colour is drawn opaque, for Format_RGB32).
#include <cstddef>
#include <cstdint>
#include <span>

#include "anigif/core/gif_caps.h"
#include "anigif/core/gif_stream.h"
#include "anigif/core/lzw_decoder.h"

namespace anigif {

struct StillLayout {
  int32_t width = 0;  // 0..65535; 0 when the data holds no image
  int32_t height = 0;
  bool transparent = false;  // the first image has a transparent colour

  bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// The still picture's size and kind from the parsed stream alone: no pixel is
// decoded. Empty when the canvas or the first image has more than maxPixels
// pixels: sizes come from the file and are checked before anything is
// allocated.
StillLayout StillPictureLayout(const ParsedGif& gif, int64_t maxPixels = kMaxCanvasPixels);

// Draws the still picture into pixels, which the caller owns: layout.height
// rows of layout.width, rows strideWords apart. The result says how the
// image data ended; whatever was decoded before a fault is drawn, the rest
// keeps the fill. BadCodeSize draws no image pixel.
LzwResult DecodeStillPicture(std::span<const uint8_t> data, const ParsedGif& gif, const StillLayout& layout,
                             uint32_t* pixels, size_t strideWords, LzwDecoder& lzw);

}  // namespace anigif
