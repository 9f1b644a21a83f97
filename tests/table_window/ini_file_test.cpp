/*
 * Exercises classIniFile, which reads and writes keys of an INI-style file named by INIFileName,
 * against real files in a temporary folder. The fixture points each test at a file that does not
 * yet exist. Put plants raw bytes as input, and Contents reads the raw bytes back to check what a
 * write leaves. In the file, names and values are GBK with CRLF line ends; reads come back
 * trimmed, unquoted and cut to 1023 bytes. A missing file, section or key reads empty, and writing
 * into an absent folder raises nothing.
 */
#include "table_window/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shared/gbk.h"

using table_window::classIniFile;

namespace {

class IniFile : public ::testing::Test {
 protected:
  // Each test gets its own temporary folder, so the file starts absent and no test sees another's
  // writes.
  void SetUp() override { m_ini.INIFileName(m_dir.filePath(QStringLiteral("info.vk"))); }

  // Opening WriteOnly truncates, so each call replaces the whole file; the bytes go in
  // unconverted, letting a test plant CRLF lines, NUL bytes or raw GBK.
  void Put(const QByteArray& bytes) const {
    QFile file(m_ini.INIFileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // An unopenable file reads as an empty array; otherwise the bytes are returned raw, spacing and
  // line ends included, for exact comparison.
  QByteArray Contents() const {
    QFile file(m_ini.INIFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Builds the bytes a GBK file holds for the text, both to compare with Contents and to plant
  // input with Put.
  static QByteArray Gbk(const QString& text) {
    return QByteArray::fromStdString(shared::Utf8ToGbk(text.toStdString()));
  }

  // Declared before m_ini, so the folder is removed only after the reader that points into it is
  // destroyed.
  QTemporaryDir m_dir;
  classIniFile m_ini;
};

// Without a path, reads give an empty string and writes do nothing; the path is then stored as
// given, non-ASCII folder names included.
TEST(ClassIniFile, PathIsEmptyUntilSetAndReadsBackAsSet) {
  classIniFile ini;
  EXPECT_TRUE(ini.INIFileName().isEmpty());
  EXPECT_EQ(ini.GetIniKey(QStringLiteral("a"), QStringLiteral("k")), QString());
  ini.WriteIniKey(QStringLiteral("a"), QStringLiteral("k"),
                  QStringLiteral("v"));  // no file to write: nothing
  ini.INIFileName(QStringLiteral("/tmp/目录/chat.ini"));
  EXPECT_EQ(ini.INIFileName(), QStringLiteral("/tmp/目录/chat.ini"));
}

// The first read runs before any file exists; the last shows that section and key names match
// regardless of case, so phrase1 and NUM find num under [Phrase1].
TEST_F(IniFile, MissingFileSectionOrKeyReadsEmpty) {
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("Phrase1"), QStringLiteral("num")), QString());
  Put("[Phrase1]\r\nnum=2\r\n");
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("Phrase2"), QStringLiteral("num")), QString());
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("Phrase1"), QStringLiteral("1")), QString());
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("phrase1"), QStringLiteral("NUM")), QStringLiteral("2"));
}

// Each line sits under [s]; the results show spaces and tabs around a value trimmed, one pair of
// quotes removed, a value of spaces only reading empty, a NUL dropped and a byte GBK cannot decode
// turned into '?'.
TEST_F(IniFile, ReadsWhatTheBufferAndTheTrimLeave) {
  struct {
    const char* what;
    QByteArray line;
    QString want;
  } const cases[] = {
      {"spaces around the value", "k=   x y   ", QStringLiteral("x y")},
      {"tabs around the value", "k=\tx\t", QStringLiteral("x")},
      // The quotes go first; the trim then takes the leading space, while the
      // trailing one sits before the NUL and stays.
      {"quoted spaces", "k=\" x \"", QStringLiteral("x ")},
      {"only spaces in quotes", "k=\"   \"", QString()},
      {"a NUL inside the value", QByteArray("k=a\0b", 5), QStringLiteral("ab")},
      {"GBK text", "k=" + Gbk(QStringLiteral("快点吧，我等到花儿也谢了")),
       QStringLiteral("快点吧，我等到花儿也谢了")},
      {"a byte the code page lacks",
       "k=a\xFF"
       "b",
       QStringLiteral("a?b")},
  };
  // Put rewrites the whole file for each case, so each read sees only that case's line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put("[s]\r\n" + c.line + "\r\n");
    EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("s"), QStringLiteral("k")), c.want);
  }
}

// The file keeps the value exactly as written, spaces included, and the key with its parentheses
// and spaces is written literally; only the read trims, so 12 comes back.
TEST_F(IniFile, ValueWrittenWithSpacesReadsBackWithoutThem) {
  m_ini.WriteIniKey(QStringLiteral("juNum:1"), QStringLiteral("count( 0 )( 0 )"), QStringLiteral("    12  "));
  EXPECT_EQ(Contents(), QByteArray("[juNum:1]\r\ncount( 0 )( 0 )=    12  \r\n"));
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("juNum:1"), QStringLiteral("count( 0 )( 0 )")),
            QStringLiteral("12"));
}

// The file holds GBK bytes, not UTF-8, and the read decodes them back; Chinese section and key
// names round-trip the same way.
TEST_F(IniFile, ChineseTextRoundTripsAsGbkInTheFile) {
  const QString name = QStringLiteral("鹤汀话");
  m_ini.WriteIniKey(QStringLiteral("dialect1"), QStringLiteral("1"), name);
  EXPECT_EQ(Contents(), "[dialect1]\r\n1=" + Gbk(name) + "\r\n");
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("dialect1"), QStringLiteral("1")), name);
  m_ini.WriteIniKey(QStringLiteral("方言"), QStringLiteral("名字"), name);
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("方言"), QStringLiteral("名字")), name);
}

// Worked cases: 1021 ASCII bytes plus 中 (two GBK bytes) make exactly 1023 and survive; with 1022
// bytes, 中 would need bytes 1023 and 1024, so it and 文 both go; 600 two-byte characters are 1200
// bytes, and 511 of them (1022 bytes) is the most that fits.
TEST_F(IniFile, LongValueReadsBackCutTo1023BytesWithoutHalfACharacter) {
  struct {
    const char* what;
    QString value;
    QString want;
  } const cases[] = {
      {"1100 single bytes", QString(1100, u'a'), QString(1023, u'a')},
      {"1023 bytes whole", QString(1021, u'a') + QStringLiteral("中"),
       QString(1021, u'a') + QStringLiteral("中")},
      {"a character over the limit goes whole", QString(1022, u'a') + QStringLiteral("中文"),
       QString(1022, u'a')},
      {"double bytes throughout", QString(600, u'中'), QString(511, u'中')},
  };
  // Each write replaces the same key, so the read sees only the latest value.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_ini.WriteIniKey(QStringLiteral("s"), QStringLiteral("k"), c.value);
    EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("s"), QStringLiteral("k")), c.want);
  }
}

// The expected bytes show the rewritten name( 0 ) staying first, count( 0 ) appended at the end of
// [juNum:1] before [juNum:2], and the new section appended at the end of the file.
TEST_F(IniFile, ExistingKeyTakesTheNewValueInPlaceAndNewKeyIsAppended) {
  m_ini.WriteIniKey(QStringLiteral("juNum:1"), QStringLiteral("name( 0 )"), QStringLiteral("甲"));
  m_ini.WriteIniKey(QStringLiteral("juNum:1"), QStringLiteral("PicIndex( 0 )"), QStringLiteral("3"));
  m_ini.WriteIniKey(QStringLiteral("juNum:2"), QStringLiteral("name( 0 )"), QStringLiteral("乙"));
  m_ini.WriteIniKey(QStringLiteral("juNum:1"), QStringLiteral("name( 0 )"), QStringLiteral("丙"));
  m_ini.WriteIniKey(QStringLiteral("juNum:1"), QStringLiteral("count( 0 )"), QStringLiteral("0"));
  EXPECT_EQ(Contents(), "[juNum:1]\r\nname( 0 )=" + Gbk(QStringLiteral("丙")) +
                            "\r\nPicIndex( 0 )=3\r\ncount( 0 )=0\r\n[juNum:2]\r\nname( 0 )=" +
                            Gbk(QStringLiteral("乙")) + "\r\n");
}

// Deleting one key leaves its neighbours; deleting the section removes its header and every key,
// and the final check shows the other section left byte for byte.
TEST_F(IniFile, DeletedKeyAndEveryKeyOfADeletedSectionReadEmpty) {
  Put("[default]\r\nnum=3\r\n[dialect2]\r\nnum=2\r\n1=10\r\n2=1201\r\n");
  m_ini.DelIniKey(QStringLiteral("dialect2"), QStringLiteral("1"));
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("dialect2"), QStringLiteral("1")), QString());
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("dialect2"), QStringLiteral("2")), QStringLiteral("1201"));
  m_ini.DelIniSec(QStringLiteral("dialect2"));
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("dialect2"), QStringLiteral("num")), QString());
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("dialect2"), QStringLiteral("2")), QString());
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("default"), QStringLiteral("num")), QStringLiteral("3"));
  EXPECT_EQ(Contents(), QByteArray("[default]\r\nnum=3\r\n"));
}

// The path lies in a folder that does not exist: writes and deletes raise nothing, the read stays
// empty and the folder is not created.
TEST_F(IniFile, WriteIntoAMissingFolderFailsQuietly) {
  m_ini.INIFileName(m_dir.filePath(QStringLiteral("gone/info.vk")));
  m_ini.WriteIniKey(QStringLiteral("juNum:1"), QStringLiteral("name( 0 )"), QStringLiteral("x"));
  m_ini.DelIniKey(QStringLiteral("juNum:1"), QStringLiteral("name( 0 )"));
  m_ini.DelIniSec(QStringLiteral("juNum:1"));
  EXPECT_EQ(m_ini.GetIniKey(QStringLiteral("juNum:1"), QStringLiteral("name( 0 )")), QString());
  EXPECT_FALSE(QDir(m_dir.filePath(QStringLiteral("gone"))).exists());
}

}  // namespace
