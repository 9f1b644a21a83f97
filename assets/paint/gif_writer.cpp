/*
 * Turns quantized, palette-indexed frames into a GIF file through giflib. One colour table is
 * built from the shared palette and padded with black to a power of two. Then come the screen
 * descriptor, an optional loop extension, and, for each frame, an optional graphics control block
 * followed by a full-size image written row by row. The `check` lambda records only the first
 * giflib failure and stops later steps. The file is closed in every case, and the result is an
 * empty string on success or the error text.
 */
#include "assets/paint/gif_writer.h"

#include <gif_lib.h>

#include <QFile>

namespace paint {

namespace {

// Smallest bit count, at least 1, whose power of two holds `colors`: 200 gives 8, 3 gives 2, and 1
// or 0 give 1.
int BitsFor(int colors) {
  int bits = 1;
  while ((1 << bits) < colors) ++bits;
  return bits;
}

QString GifError(int code) { return QString::fromLatin1(GifErrorString(code)); }

}  // namespace

QString WriteGif(const QString& path, QSize size, const IndexedFrames& frames, const GifTiming& timing) {
  const int bits = BitsFor(frames.palette.size());
  const int colors = 1 << bits;
  ColorMapObject* map = GifMakeMapObject(colors, nullptr);
  if (!map) return QStringLiteral("out of memory");
  for (int i = 0; i < colors; ++i) {
    // Slots past the palette's end are padded with black. They are never indexed.
    const QRgb c = i < frames.palette.size() ? frames.palette[i] : qRgb(0, 0, 0);
    map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
  }

  int error = 0;
  const QByteArray fileName = QFile::encodeName(path);
  // Passing false lets an existing file at this path be overwritten.
  GifFileType* gif = EGifOpenFileName(fileName.constData(), false, &error);
  if (!gif) {
    GifFreeMapObject(map);
    return GifError(error);
  }
  // Selects GIF89a, which the loop and graphics control extensions need.
  EGifSetGifVersion(gif, true);
  QString failure;
  // Only the first error's text is kept. The return value tells the caller whether everything so
  // far succeeded.
  auto check = [&](int rc, const char* what) {
    if (rc == GIF_ERROR && failure.isEmpty())
      failure = QString::fromLatin1(what) + QStringLiteral(": ") + GifError(gif->Error);
    return failure.isEmpty();
  };

  if (check(EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map), "screen")) {
    if (timing.loops >= 0) {
      // Sub-block id 1, then the loop count little-endian. For example, 300 gives bytes 44 and 1.
      const unsigned char loop[3] = {1, static_cast<unsigned char>(timing.loops & 0xFF),
                                     static_cast<unsigned char>(timing.loops >> 8)};
      check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop") &&
          check(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"), "loop") &&
          check(EGifPutExtensionBlock(gif, 3, loop), "loop") && check(EGifPutExtensionTrailer(gif), "loop");
    }
    const bool animated = frames.indices.size() > 1;
    for (const QByteArray& indices : frames.indices) {
      if (!failure.isEmpty()) break;
      if (animated || frames.transparentIndex >= 0) {
        GraphicsControlBlock gcb;
        // Transparent animation frames are cleared to the background before the next frame. Opaque
        // ones are left in place, since every frame covers the whole picture.
        gcb.DisposalMode = animated ? (frames.transparentIndex >= 0 ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT)
                                    : DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        // GIF delays are in hundredths of a second, so 120 ms becomes 12.
        gcb.DelayTime = timing.delayMs > 0 ? timing.delayMs / 10 : 0;
        gcb.TransparentColor = frames.transparentIndex >= 0 ? frames.transparentIndex : NO_TRANSPARENT_COLOR;
        GifByteType block[4];
        EGifGCBToExtension(&gcb, block);
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block), "control");
      }
      if (!check(EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr), "image")) break;
      for (int y = 0; y < size.height(); ++y) {
        // Assumes `indices` is row-major with `width * height` bytes, so row y starts at `y *
        // width`.
        auto* row =
            reinterpret_cast<GifPixelType*>(const_cast<char*>(indices.constData()) + y * size.width());
        if (!check(EGifPutLine(gif, row, size.width()), "pixels")) break;
      }
    }
  }
  // The file is closed even after a failure, which frees `gif`. A close error is reported only if
  // nothing failed earlier.
  if (EGifCloseFile(gif, &error) == GIF_ERROR && failure.isEmpty()) failure = GifError(error);
  GifFreeMapObject(map);
  return failure;
}

}  // namespace paint
