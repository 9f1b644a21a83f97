#include "table_window/gif_loader.h"

#include <QFile>

namespace table_window {

QByteArray ReadGifResource(int16_t resId, const QString& resType) {
  // Resource type names compare without case, as the original's did.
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
  QFile file(QStringLiteral(":/design/%1.gif").arg(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QImage::fromData(file.readAll(), "GIF");
}

}  // namespace table_window
