#include "table_window/gif_loader.h"

#include <QFile>

#ifdef TABLECLIENT_HAVE_ASSETS
#include "assets/assets.h"
#endif

namespace table_window {

namespace {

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
  const QByteArray bytes = ReadGifResource(resId, resType);
  if (bytes.isEmpty()) return {};
  return QImage::fromData(bytes, "GIF");
}

QImage DesignPicture(const QString& name) {
  EnsurePictures();
  QFile file(QStringLiteral(":/design/%1.gif").arg(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QImage::fromData(file.readAll(), "GIF");
}

}  // namespace table_window
