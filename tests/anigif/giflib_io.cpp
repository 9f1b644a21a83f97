/*
 * Runs giflib entirely in memory. GiflibWrite drives the EGif calls through a callback that
 * appends to a byte vector, and GiflibSlurp drives DGifOpen and DGifSlurp through a callback that
 * reads from a vector via a Reader cursor. Writing sizes the screen from the frames, adds a
 * graphics control extension where one is needed, and hands giflib rows in stored order,
 * interlaced passes included. Reading copies each saved image out as width x height colour
 * indexes.
 */
#include "anigif/giflib_io.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace anigif::test {

namespace {

struct Reader {
  const std::vector<uint8_t>* data;
  size_t pos = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int n) {
  auto* r = static_cast<Reader*>(gif->UserData);
  // Clamps to the bytes left, so pos never passes the end and a read at the end returns 0.
  const size_t take = std::min<size_t>(n, r->data->size() - r->pos);
  std::memcpy(out, r->data->data() + r->pos, take);
  r->pos += take;
  return static_cast<int>(take);
}

// Here UserData is the output vector itself; every write is taken in full.
int WriteBytes(GifFileType* gif, const GifByteType* in, int n) {
  static_cast<std::vector<uint8_t>*>(gif->UserData)
      ->insert(static_cast<std::vector<uint8_t>*>(gif->UserData)->end(), in, in + n);
  return n;
}

ColorMapObject* MakeMap(const std::vector<uint32_t>& table) {
  std::vector<GifColorType> colors(table.size());
  // Entries are 0xRRGGBB: 0x102030 gives red 0x10, green 0x20 and blue 0x30, the casts dropping
  // the higher bits.
  for (size_t i = 0; i < table.size(); ++i)
    colors[i] = {static_cast<GifByteType>(table[i] >> 16), static_cast<GifByteType>(table[i] >> 8),
                 static_cast<GifByteType>(table[i])};
  return GifMakeMapObject(static_cast<int>(table.size()), colors.data());
}

}  // namespace

std::vector<uint8_t> GiflibWrite(const std::vector<uint32_t>& globalTable,
                                 const std::vector<RefFrame>& frames) {
  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteBytes, &error);
  if (!gif) return {};
  // For example, a 40 x 30 frame at (5, 9) makes the screen at least 45 x 39.
  int width = 0, height = 0;
  for (const RefFrame& f : frames) {
    width = std::max(width, f.left + f.width);
    height = std::max(height, f.top + f.height);
  }
  EGifSetGifVersion(gif, true);
  bool ok = true;
  ColorMapObject* global = globalTable.empty() ? nullptr : MakeMap(globalTable);
  ok = EGifPutScreenDesc(gif, width, height, 8, 0, global) == GIF_OK;
  GifFreeMapObject(global);
  for (const RefFrame& f : frames) {
    if (!ok) break;
    // A graphics control block is written only when needed: several frames, a transparent index, a
    // delay or a disposal mode.
    if (frames.size() > 1 || f.transparentIndex >= 0 || f.delayCs || f.disposal) {
      const GraphicsControlBlock gcb{f.disposal, false, f.delayCs,
                                     f.transparentIndex < 0 ? NO_TRANSPARENT_COLOR : f.transparentIndex};
      GifByteType extension[4];
      EGifGCBToExtension(&gcb, extension);
      ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
    }
    ColorMapObject* local = f.localTable.empty() ? nullptr : MakeMap(f.localTable);
    if (!local && gif->Image.ColorMap) {
      // giflib forgets the previous image's map, unfreed, when the next has none.
      GifFreeMapObject(gif->Image.ColorMap);
      gif->Image.ColorMap = nullptr;
    }
    ok = ok && EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlaced, local) == GIF_OK;
    GifFreeMapObject(local);
    // giflib takes the rows in the order they are stored: interlaced passes
    // are the caller's business.
    std::vector<int> rows;
    // Pass starts and steps; for example, height 5 yields rows 0, 4, 2, 1, 3.
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < (f.interlaced ? 4 : 1); ++pass)
      for (int y = f.interlaced ? starts[pass] : 0; y < f.height; y += f.interlaced ? steps[pass] : 1)
        rows.push_back(y);
    for (int y : rows) {
      // Row y is the slice from y * width to (y + 1) * width of the natural-order pixels; size_t
      // keeps the product out of int.
      std::vector<GifPixelType> line(f.pixels.begin() + size_t(y) * f.width,
                                     f.pixels.begin() + size_t(y + 1) * f.width);
      ok = ok && EGifPutLine(gif, line.data(), f.width) == GIF_OK;
    }
  }
  // The file is closed even after a failure; any failure gives an empty vector, which callers test
  // for.
  if (EGifCloseFile(gif, &error) != GIF_OK || !ok) return {};
  return out;
}

std::vector<SlurpedFrame> GiflibSlurp(const std::vector<uint8_t>& data, std::string* error) {
  Reader reader{&data};
  int err = 0;
  GifFileType* gif = DGifOpen(&reader, ReadBytes, &err);
  std::vector<SlurpedFrame> frames;
  if (!gif) {
    if (error) *error = GifErrorString(err);
    return frames;
  }
  if (DGifSlurp(gif) == GIF_OK) {
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& s = gif->SavedImages[i];
      const GifImageDesc& d = s.ImageDesc;
      frames.push_back({d.Left, d.Top, d.Width, d.Height,
                        std::vector<uint8_t>(s.RasterBits, s.RasterBits + size_t(d.Width) * d.Height)});
    }
  } else if (error) {
    *error = GifErrorString(gif->Error);
  }
  DGifCloseFile(gif, &err);
  return frames;
}

}  // namespace anigif::test
