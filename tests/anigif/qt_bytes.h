#pragma once
// Test bytes handed to the Qt side of the animated picture.
#include <QByteArray>

#include "anigif/gif_builder.h"

namespace anigif::test {

inline QByteArray Q(const Bytes& b) {
  return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

}  // namespace anigif::test
