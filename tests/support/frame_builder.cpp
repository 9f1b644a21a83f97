/*
 * The text is converted to GBK first; the frame then writes it into the field of the given width.
 */
#include "support/frame_builder.h"

#include "shared/gbk.h"

namespace testsupport {

FrameBuilder& FrameBuilder::Text(size_t offset, size_t width, const QString& text) {
  m_frame.SetGbkText(offset, width, shared::Utf8ToGbk(text.toStdString()));
  return *this;
}

}  // namespace testsupport
