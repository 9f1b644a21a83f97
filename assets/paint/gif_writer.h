#pragma once
// Writes indexed frames as a GIF89a file through giflib.
#include <QSize>
#include <QString>

#include "assets/paint/quantize.h"

namespace paint {

struct GifTiming {
  int delayMs = -1;  // per frame; -1 for a still
  int loops = -1;    // NETSCAPE2.0 loop count; -1 writes none, 0 = endless
};

// Every frame covers the whole picture. Frames of a transparent animation are
// cleared to the background before the next one is drawn (disposal 2), so a
// shape that shrinks leaves nothing behind. Returns an empty string or the error.
QString WriteGif(const QString& path, QSize size, const IndexedFrames& frames, const GifTiming& timing);

}  // namespace paint
