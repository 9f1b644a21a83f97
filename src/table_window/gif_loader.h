#pragma once
// Static pictures reach controls through LoadGifResourceInto: the numbered
// GIF resources are compiled in as ":/gif/<number>.gif" and decoded from
// memory (first frame; its transparent colour lets the table show through).
// Pictures of a window's design are ":/design/<name>.gif".
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace table_window {

// The whole bytes of GIF resource resId of type resType ("GIF"); empty when
// there is no such resource. Animated pictures take these bytes as they are.
QByteArray ReadGifResource(int16_t resId, const QString& resType = QStringLiteral("GIF"));
// The first frame of the resource; a null image when it is missing or does
// not decode.
QImage LoadGifPicture(int16_t resId, const QString& resType = QStringLiteral("GIF"));

// Sets GIF resource resId as target's picture (an image, a picture box, a
// window: anything with SetPicture(QImage, resource)). An image whose
// stretching is off takes the picture's size; a stretching one keeps its
// size. Result 1 when the picture was set; 0 on any failure, and the target
// keeps the picture it had.
template <typename Target>
int16_t LoadGifResourceInto(int16_t resId, const QString& resType, Target& target) {
  const QImage picture = LoadGifPicture(resId, resType);
  if (picture.isNull()) return 0;
  target.SetPicture(picture, resId);
  return 1;
}

// A picture of a window's design by its name ("Skin", "Pic2", "ImgClose_2");
// null when the program has none.
QImage DesignPicture(const QString& name);

}  // namespace table_window
