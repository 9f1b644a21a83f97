// Every sound of the inventory lies under the common folder as a PCM WAV file
// of the inventory's format, and the default INI files are in the program folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shared/gbk.h"
#include "tests/assets/asset_files.h"

namespace assets_test {
namespace {

struct WavInfo {
  bool ok = false;
  int format = 0, channels = 0, rate = 0, bits = 0;
  qint64 dataBytes = 0;
};

// The little-endian number of width bytes at b[at..], which the caller has checked.
quint32 LittleEndianAt(const QByteArray& b, qsizetype at, int width) {
  quint32 value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<quint8>(b[at + i]);
  return value;
}

// RIFF "WAVE" with a "fmt " chunk and a "data" chunk, chunks in any order.
WavInfo ReadWav(const QString& path) {
  WavInfo info;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return info;
  const QByteArray b = f.readAll();
  if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return info;
  bool haveFormat = false;
  for (qsizetype pos = 12; pos + 8 <= b.size();) {
    const QByteArray id = b.mid(pos, 4);
    const quint32 size = LittleEndianAt(b, pos + 4, 4);
    const qsizetype body = pos + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
      info.format = int(LittleEndianAt(b, body, 2));
      info.channels = int(LittleEndianAt(b, body + 2, 2));
      info.rate = int(LittleEndianAt(b, body + 4, 4));
      info.bits = int(LittleEndianAt(b, body + 14, 2));
      haveFormat = true;
    } else if (id == "data") {
      info.dataBytes = qMin<qint64>(size, b.size() - body);
      info.ok = haveFormat && info.dataBytes == size;
      return info;
    }
    pos = body + size + (size & 1);
  }
  return info;
}

TEST(Sounds, EveryEntryIsAPcmWaveOfItsFormat) {
  for (const auto& s : TheInventory().sounds) {
    SCOPED_TRACE(QStringLiteral("line %1: %2").arg(s.line).arg(s.path).toStdString());
    const WavInfo w = ReadWav(CommonDir() + QLatin1Char('/') + s.path);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.format, 1);  // PCM
    EXPECT_EQ(w.channels, s.channels);
    EXPECT_EQ(w.rate, s.rate);
    EXPECT_EQ(w.bits, s.bits);
    // At least 20 ms of sound.
    EXPECT_GE(w.dataBytes, qint64(s.rate) * s.channels * (s.bits / 8) / 50);
  }
}

QString ReadGbkFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  return QString::fromStdString(shared::GbkToUtf8(std::string(bytes.constData(), bytes.size())));
}

TEST(Sounds, DefaultChatIniHoldsTheQuickPhrases) {
  const QString text = ReadGbkFile(ProgramDir() + QStringLiteral("/chat.ini"));
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(text.startsWith(QStringLiteral("[Phrase1]\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("[Phrase2]\r\n")));
  for (const auto& p : TheInventory().phrases)
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n%1=%2\r\n").arg(p.number).arg(p.text)))
        << p.text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1Char('?')));  // every character has a GBK code
}

// Code 10 is 普通话 and the default; every other code has its voice folder.
TEST(Sounds, DefaultDialectIniMatchesTheVoiceFolders) {
  const QString text = ReadGbkFile(ProgramDir() + QStringLiteral("/dialect.ini"));
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(text.contains(QStringLiteral("[dialect1]\r\nnum=2\r\n1=普通话\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("[default]\r\nnum=1\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("[dialect2]\r\nnum=2\r\n1=10\r\n")));
  for (const auto& d : TheInventory().dialects) {
    EXPECT_TRUE(text.contains(QStringLiteral("=%1\r\n").arg(d.code)));
    EXPECT_TRUE(QDir(CommonDir() + QLatin1Char('/') + d.folder).exists()) << d.folder.toStdString();
  }
}

}  // namespace
}  // namespace assets_test
