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
  const size_t take = std::min<size_t>(n, r->data->size() - r->pos);
  std::memcpy(out, r->data->data() + r->pos, take);
  r->pos += take;
  return static_cast<int>(take);
}

int WriteBytes(GifFileType* gif, const GifByteType* in, int n) {
  static_cast<std::vector<uint8_t>*>(gif->UserData)
      ->insert(static_cast<std::vector<uint8_t>*>(gif->UserData)->end(), in, in + n);
  return n;
}

ColorMapObject* MakeMap(const std::vector<uint32_t>& table) {
  std::vector<GifColorType> colors(table.size());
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
  for (const RefFrame& f : frames) {
    gif->SWidth = std::max(gif->SWidth, f.left + f.width);
    gif->SHeight = std::max(gif->SHeight, f.top + f.height);
  }
  gif->SColorResolution = 8;
  gif->SBackGroundColor = 0;
  gif->SColorMap = globalTable.empty() ? nullptr : MakeMap(globalTable);
  for (size_t k = 0; k < frames.size(); ++k) {
    const RefFrame& f = frames[k];
    SavedImage* image = GifMakeSavedImage(gif, nullptr);
    image->ImageDesc.Left = f.left;
    image->ImageDesc.Top = f.top;
    image->ImageDesc.Width = f.width;
    image->ImageDesc.Height = f.height;
    image->ImageDesc.Interlace = f.interlaced;
    image->ImageDesc.ColorMap = f.localTable.empty() ? nullptr : MakeMap(f.localTable);
    image->RasterBits = static_cast<GifByteType*>(std::malloc(std::max<size_t>(1, f.pixels.size())));
    std::memcpy(image->RasterBits, f.pixels.data(), f.pixels.size());
    if (frames.size() > 1 || f.transparentIndex >= 0 || f.delayCs || f.disposal) {
      GraphicsControlBlock gcb{f.disposal, false, f.delayCs,
                               f.transparentIndex < 0 ? NO_TRANSPARENT_COLOR : f.transparentIndex};
      EGifGCBToSavedExtension(&gcb, gif, static_cast<int>(k));
    }
  }
  EGifSetGifVersion(gif, true);
  if (EGifSpew(gif) != GIF_OK) return {};  // EGifSpew closes the file either way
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
