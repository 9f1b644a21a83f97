#pragma once
// The picture object that a control's Picture property holds. Its size is
// known as soon as it is made; its pixels are made when a control first
// paints it (or code asks for them) and shared: every control that shows one
// picture object shows the same pixels. Pixels that no control shows any
// more are let go, but the most recently used ones are kept up to
// kRecentPictureBytes, so that a picture shown again soon is not made twice.
#include <QImage>
#include <QSize>
#include <functional>
#include <memory>

namespace platform {

constexpr qsizetype kRecentPictureBytes = qsizetype{16} << 20;

class StdPicture {
 public:
  StdPicture() = default;

  // Pixels already in memory; they live as long as the picture. A null image
  // gives a null picture.
  static StdPicture FromImage(const QImage& image, int resource = 0);
  // A picture of the given size whose pixels decode() makes when they are
  // first needed. decode() may give a null image (the picture then shows
  // nothing); it runs again only after the pixels were let go.
  static StdPicture OnDemand(QSize size, std::function<QImage()> decode, int resource = 0);

  bool IsNull() const { return !m_source; }
  QSize Size() const;
  // The number of the GIF resource the picture came from; 0 for one that is
  // no numbered resource.
  int Resource() const;

  // The pixels, made now when nothing holds them; null for a null picture.
  std::shared_ptr<const QImage> Pixels() const;
  QImage Image() const;
  // How often the pixels were made (0 for pixels given in memory).
  int TimesDecoded() const;
  // The pixels are in memory now.
  bool Decoded() const;

  // Copies of one picture object are equal; two loads of one resource give
  // the same object when the loader shares them.
  friend bool operator==(const StdPicture& a, const StdPicture& b) { return a.m_source == b.m_source; }

 private:
  struct Source;
  std::shared_ptr<Source> m_source;
};

// The picture a control shows, and its pixels while the control shows it.
class ShownPicture {
 public:
  const StdPicture& Object() const { return m_picture; }
  void Set(const StdPicture& picture);
  // The pixels to paint, made on the first paint and held from then on.
  const QImage& ForPainting();
  // The pixels, made now if needed, without holding them.
  QImage Image() const;
  // The control no longer shows the picture: its pixels may go.
  void LetGo() { m_pixels.reset(); }

 private:
  StdPicture m_picture;
  std::shared_ptr<const QImage> m_pixels;
};

// Bytes of the pixels made on demand that are in memory now, held by a
// control or kept as recently used.
qsizetype DecodedPictureBytes();
// Lets go of the recently used pixels; what a control still shows stays.
void ForgetRecentPictures();

}  // namespace platform
