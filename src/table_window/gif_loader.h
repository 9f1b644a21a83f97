#pragma once
// Static pictures reach controls through LoadGifResourceInto: the numbered
// GIF resources are compiled in as ":/gif/<number>.gif", pictures of a
// window's design as ":/design/<name>.gif". A control gets a picture object
// whose size is read from the GIF's header at once; its pixels (the first
// frame; its transparent colour lets the table show through) are decoded
// when a control first shows it, and one picture object serves every control
// that shows the same resource, so a card face is decoded once for all cards.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

#include "platform/std_picture.h"

namespace table_window {

// The whole bytes of GIF resource resId of type resType ("GIF"); empty when
// there is no such resource. Animated pictures take these bytes as they are.
QByteArray ReadGifResource(int16_t resId, const QString& resType = QStringLiteral("GIF"));

// The picture object of the resource; null when it is missing or is no GIF
// with an image.
platform::StdPicture GifPictureObject(int16_t resId, const QString& resType = QStringLiteral("GIF"));
// The first frame of the resource, decoded now; a null image when it is
// missing or does not decode.
QImage LoadGifPicture(int16_t resId, const QString& resType = QStringLiteral("GIF"));

// Sets GIF resource resId as target's picture (an image, a picture box, a
// window: anything with SetPicture(StdPicture)). An image whose stretching is
// off takes the picture's size; a stretching one keeps its size. Result 1
// when the picture was set; 0 when the resource is missing or its header
// holds no image, and the target keeps the picture it had. Only the header
// is read here: pixel data that turns out broken when the picture is first
// shown still counts as set. The target then keeps the header's size; data
// that breaks off shows the pixels decoded before the break (the rest as
// anigif::DecodeStillImage fills it), and a bad code size shows nothing, so
// what lies beneath shows through.
template <typename Target>
int16_t LoadGifResourceInto(int16_t resId, const QString& resType, Target& target) {
  const platform::StdPicture picture = GifPictureObject(resId, resType);
  if (picture.IsNull()) return 0;
  target.SetPicture(picture);
  return 1;
}

// A picture of a window's design by its name ("Skin", "Pic2", "ImgClose_2");
// null when the program has none. The object decodes when first shown.
platform::StdPicture DesignPictureObject(const QString& name);
// The same, decoded now.
QImage DesignPicture(const QString& name);

}  // namespace table_window
