#pragma once
// Turns painted frames into one shared palette of at most 256 colours, the
// form a GIF needs. One palette serves every frame of an animation, so the
// colours do not flicker from frame to frame.
#include <QImage>
#include <QVector>

namespace paint {

struct IndexedFrames {
  QVector<QRgb> palette;        // at most 256 entries
  int transparentIndex = -1;    // -1: the picture has no transparent colour
  QVector<QByteArray> indices;  // per frame, width * height palette indices, row by row
};

// Pixels whose alpha is below half become the transparent colour when
// transparent is set; every other pixel is blended over matte first, so soft
// edges are pre-mixed with the colour the picture will lie on.
IndexedFrames Quantize(const QVector<QImage>& frames, bool transparent, QRgb matte);

}  // namespace paint
