#pragma once
// The first frame of GIF data as a QImage, the way the table shows its static
// pictures (anigif/core/still_picture.h: the logical screen as the canvas,
// transparent pixels with alpha 0 and their colour kept). Format_ARGB32 when
// the first image has a transparent colour, Format_RGB32 otherwise.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <span>

namespace anigif {

// The picture's size from the header and the first image descriptor, without
// decoding a pixel or reading past the descriptor (a large picture's data
// pages stay untouched); empty when the data is no GIF, holds no image or
// would make a picture over the size cap.
QSize StillImageSize(std::span<const uint8_t> gif);

// The picture; null when StillImageSize is empty, when the image data has a
// bad code size or the memory is not there, or when a block after the first
// image makes the whole file unusable (a later image without a colour table,
// too many frames). Image data that ends early or breaks off gives the pixels
// decoded so far.
QImage DecodeStillImage(std::span<const uint8_t> gif);

}  // namespace anigif
