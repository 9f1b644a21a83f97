#include "support/frame_builder.h"

#include "shared/gbk.h"

namespace testsupport {

FrameBuilder& FrameBuilder::U64LE(size_t offset, uint64_t value) {
  m_frame.SetU32LE(offset, static_cast<uint32_t>(value));
  m_frame.SetU32LE(offset + 4, static_cast<uint32_t>(value >> 32));
  return *this;
}

FrameBuilder& FrameBuilder::Text(size_t offset, size_t width, const QString& text) {
  m_frame.SetText(offset, width, shared::Utf8ToGbk(text.toStdString()));
  return *this;
}

FrameBuilder& FrameBuilder::Bytes(size_t offset, size_t width, const QByteArray& bytes) {
  m_frame.SetText(offset, width, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  return *this;
}

}  // namespace testsupport
