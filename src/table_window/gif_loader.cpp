#include "table_window/gif_loader.h"

#include <QHash>
#include <QResource>
#include <span>

#include "anigif/still_image.h"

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

bool IsGifType(const QString& resType) {
  // Resource type names compare without case, as the original's did.
  return resType.compare(QLatin1String("GIF"), Qt::CaseInsensitive) == 0;
}

// The bytes of a compiled-in file, read in place where they are stored
// uncompressed (the resources live as long as the program).
QByteArray ResourceBytes(const QString& path) {
  EnsurePictures();
  const QResource resource(path);
  if (!resource.isValid() || resource.data() == nullptr) return {};
  if (resource.compressionAlgorithm() != QResource::NoCompression) return resource.uncompressedData();
  return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

std::span<const uint8_t> Span(const QByteArray& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
}

// A picture object for the GIF at path: its size from the header now, its
// pixels when first shown. Null for a missing file or one without an image.
platform::StdPicture PictureFromResource(const QString& path, int resource) {
  const QByteArray bytes = ResourceBytes(path);
  const QSize size = anigif::StillImageSize(Span(bytes));
  if (size.isEmpty()) return {};
  return platform::StdPicture::OnDemand(
      size, [bytes] { return anigif::DecodeStillImage(Span(bytes)); }, resource);
}

// One picture object per resource for the whole run (a missing one included,
// as a null object), so that the controls share the decoded pixels.
template <typename Key>
platform::StdPicture Shared(QHash<Key, platform::StdPicture>& objects, const Key& key, const QString& path,
                            int resource) {
  auto it = objects.constFind(key);
  if (it == objects.constEnd()) it = objects.insert(key, PictureFromResource(path, resource));
  return *it;
}

}  // namespace

QByteArray ReadGifResource(int16_t resId, const QString& resType) {
  if (resId < 0 || !IsGifType(resType)) return {};
  return ResourceBytes(QStringLiteral(":/gif/%1.gif").arg(resId));
}

platform::StdPicture GifPictureObject(int16_t resId, const QString& resType) {
  static QHash<int16_t, platform::StdPicture> objects;
  if (resId < 0 || !IsGifType(resType)) return {};
  return Shared(objects, resId, QStringLiteral(":/gif/%1.gif").arg(resId), resId);
}

QImage LoadGifPicture(int16_t resId, const QString& resType) {
  return GifPictureObject(resId, resType).Image();
}

platform::StdPicture DesignPictureObject(const QString& name) {
  static QHash<QString, platform::StdPicture> objects;
  return Shared(objects, name, QStringLiteral(":/design/%1.gif").arg(name), 0);
}

QImage DesignPicture(const QString& name) { return DesignPictureObject(name).Image(); }

}  // namespace table_window
