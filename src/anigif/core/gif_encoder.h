#pragma once
// Writes one frame of the strip as a single-image GIF89a file: the frame's
// colour table as a 256-entry global table, a graphic control extension for a
// transparent frame, and LZW data from the encoder's own hash table.
#include <cstdint>
#include <vector>

#include "anigif/core/frame_strip.h"
#include "anigif/core/gif_stream.h"

namespace anigif {

// The file's bytes; empty when the frame has no pixels.
std::vector<uint8_t> EncodeFrameAsGif(const FrameStrip& strip, const GifFrame& frame,
                                      const ColorTable& table);

}  // namespace anigif
