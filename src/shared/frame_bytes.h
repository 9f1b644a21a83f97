#pragma once
// A frame as the bytes that go on the wire: the one place where a
// MessageFrame becomes a QByteArray.
#include <QByteArray>

#include "shared/message_frame.h"

namespace shared {

inline QByteArray FrameBytes(const MessageFrame& frame) {
  return QByteArray(reinterpret_cast<const char*>(frame.data()), static_cast<qsizetype>(kFrameSize));
}

}  // namespace shared
