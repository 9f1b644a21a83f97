#include "table_window/gif_loader.h"

#include <QCache>
#include <QFile>

#ifdef TABLECLIENT_HAVE_ASSETS
#include "assets/assets.h"
#endif

namespace table_window {

namespace {

constexpr qsizetype kDecodedPictureCacheBytes = qsizetype{48} << 20;

// The compiled-in pictures register themselves before the first one is read.
void EnsurePictures() {
#ifdef TABLECLIENT_HAVE_ASSETS
  static const bool registered = (InitAssets(), true);
  (void)registered;
#endif
}

}  // namespace

QByteArray ReadGifResource(int16_t resId, const QString& resType) {
  // Resource type names compare without case, as the original's did.
  EnsurePictures();
  if (resId < 0 || resType.compare(QLatin1String("GIF"), Qt::CaseInsensitive) != 0) return {};
  QFile file(QStringLiteral(":/gif/%1.gif").arg(resId));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QImage LoadGifPicture(int16_t resId, const QString& resType) {
  // The resources never change, and the table redraws the same card faces
  // many times a hand: each is decoded once (copies share the pixels).
  static QCache<int16_t, QImage> decoded(kDecodedPictureCacheBytes);
  if (resType.compare(QLatin1String("GIF"), Qt::CaseInsensitive) == 0)
    if (const QImage* picture = decoded.object(resId)) return *picture;
  const QByteArray bytes = ReadGifResource(resId, resType);
  if (bytes.isEmpty()) return {};
  QImage picture = QImage::fromData(bytes, "GIF");
  if (!picture.isNull())
    decoded.insert(resId, new QImage(picture), static_cast<qsizetype>(picture.sizeInBytes()));
  return picture;
}

QImage DesignPicture(const QString& name) {
  EnsurePictures();
  QFile file(QStringLiteral(":/design/%1.gif").arg(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QImage::fromData(file.readAll(), "GIF");
}

}  // namespace table_window
