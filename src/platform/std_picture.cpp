/*
 * Every copy of a picture shares one Source. Pixels given in memory stay in kept, while decoded
 * pixels are reachable only through the weak_ptr made. Decoded pixels therefore live only while a
 * ShownPicture or the RecentPictures list holds them, and Pixels() decodes again once every holder
 * is gone. Counted ties each decoded image to a running byte total through its deleter.
 */
#include "platform/std_picture.h"

#include <list>

namespace platform {

struct StdPicture::Source {
  QSize size;
  int resource = 0;
  std::function<QImage()> decode;      // empty for pixels given in memory
  std::shared_ptr<const QImage> kept;  // those pixels
  std::weak_ptr<const QImage> made;    // pixels decode() made, while anything holds them
  int decodes = 0;
};

namespace {

// Raised by Counted and lowered by its deleter, so it sums only decoded images still alive.
qsizetype g_decodedBytes = 0;

// The most recently used pixels made on demand, newest first, within
// kRecentPictureBytes.
class RecentPictures {
 public:
  void Use(const std::shared_ptr<const QImage>& pixels) {
    // A repeated use only moves the entry to the front, so its bytes are never counted twice.
    for (auto it = m_list.begin(); it != m_list.end(); ++it)
      if (*it == pixels) {
        m_list.splice(m_list.begin(), m_list, it);
        return;
      }
    m_list.push_front(pixels);
    m_bytes += pixels->sizeInBytes();
    // Evicts from the back, which is the least recently used. The size() > 1 bound keeps the
    // newest even when it alone exceeds the limit. For example, three 7 MiB images make 21 MiB,
    // over the 16 MiB limit, so the oldest goes and 14 MiB remain.
    while (m_bytes > kRecentPictureBytes && m_list.size() > 1) {
      m_bytes -= m_list.back()->sizeInBytes();
      // This drops only the list's reference, so pixels a ShownPicture still holds stay in memory.
      m_list.pop_back();
    }
  }
  void Clear() {
    m_list.clear();
    m_bytes = 0;
  }

 private:
  std::list<std::shared_ptr<const QImage>> m_list;
  qsizetype m_bytes = 0;
};

RecentPictures& Recent() {
  static RecentPictures recent;
  return recent;
}

std::shared_ptr<const QImage> Counted(QImage image) {
  const qsizetype bytes = image.sizeInBytes();
  g_decodedBytes += bytes;
  // The deleter captures the byte count taken at creation, so the amount it subtracts always
  // matches the amount added.
  return std::shared_ptr<const QImage>(new QImage(std::move(image)), [bytes](const QImage* p) {
    g_decodedBytes -= bytes;
    delete p;
  });
}

}  // namespace

StdPicture StdPicture::FromImage(const QImage& image, int resource) {
  StdPicture picture;
  // A null image leaves m_source null, so IsNull() holds and every accessor returns its empty
  // value.
  if (image.isNull()) return picture;
  picture.m_source = std::make_shared<Source>();
  picture.m_source->size = image.size();
  picture.m_source->resource = resource;
  picture.m_source->kept = std::make_shared<const QImage>(image);
  return picture;
}

StdPicture StdPicture::OnDemand(QSize size, std::function<QImage()> decode, int resource) {
  StdPicture picture;
  picture.m_source = std::make_shared<Source>();
  picture.m_source->size = size;
  picture.m_source->resource = resource;
  picture.m_source->decode = std::move(decode);
  return picture;
}

QSize StdPicture::Size() const { return m_source ? m_source->size : QSize(); }
int StdPicture::Resource() const { return m_source ? m_source->resource : 0; }
int StdPicture::TimesDecoded() const { return m_source ? m_source->decodes : 0; }

// Kept pixels always count, but made ones count only while some holder keeps the weak_ptr alive.
bool StdPicture::Decoded() const { return m_source && (m_source->kept || !m_source->made.expired()); }

std::shared_ptr<const QImage> StdPicture::Pixels() const {
  if (!m_source) return {};
  if (m_source->kept) return m_source->kept;
  std::shared_ptr<const QImage> pixels = m_source->made.lock();
  if (!pixels) {
    // A null image from decode() is still wrapped and counted, at zero bytes.
    pixels = Counted(m_source->decode());
    m_source->made = pixels;
    ++m_source->decodes;
  }
  // Only decoded pixels enter the recent list, because kept pixels returned earlier.
  Recent().Use(pixels);
  return pixels;
}

QImage StdPicture::Image() const {
  const std::shared_ptr<const QImage> pixels = Pixels();
  return pixels ? *pixels : QImage();
}

void ShownPicture::Set(const StdPicture& picture) {
  m_picture = picture;
  // Drops the held pixels so that the next ForPainting fetches the new picture's.
  m_pixels.reset();
}

const QImage& ShownPicture::ForPainting() {
  // A static null image gives a reference that stays valid when there are no pixels.
  static const QImage none;
  if (!m_pixels) m_pixels = m_picture.Pixels();
  return m_pixels ? *m_pixels : none;
}

// Reuses pixels already held for painting; otherwise it asks the picture without storing the
// result.
QImage ShownPicture::Image() const { return m_pixels ? *m_pixels : m_picture.Image(); }

qsizetype DecodedPictureBytes() { return g_decodedBytes; }

void ForgetRecentPictures() { Recent().Clear(); }

}  // namespace platform
