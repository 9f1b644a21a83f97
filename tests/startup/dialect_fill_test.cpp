/*
 * Tests FillDialectCode, which puts the account's dialect code big-endian into the login frame at
 * bytes 8..11. It reads <account>_dialect.ini in the program folder, where [default] num picks a
 * key of [dialect2]. On the first login it copies dialect.ini there byte for byte and sends 10.
 * Missing or broken files, refused account names, and codes beyond four digits or below zero also
 * send 10, some with a system message. The dialect list's double-click must read a code by the
 * same rule.
 */
#include "startup/dialect_fill.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>

#include "client_test.h"
#include "services/net_rings.h"
#include "settings/dialect_list.h"
#include "shared/gbk.h"
#include "shared/messages.h"
#include "support/named_pipe.h"

using namespace services;
using namespace startup;
using namespace shared;

namespace {

class DialectFillTest : public testsupport::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    host.programFolder = folder.path();
    g_atSeatHand[0].account = QStringLiteral("zhang");
  }
  QString Path(const QString& name) const { return folder.path() + '/' + name; }
  void Write(const QString& name, const QString& text) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(Utf8ToGbk(text.toStdString())));
  }
  // A file that cannot be opened reads as a marker rather than as empty, so a missing copy cannot
  // pass for an empty template.
  QByteArray Bytes(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
  }
  // Runs the fill and reads back the code it left in the login frame's dialect field.
  uint32_t FilledCode() {
    FillDialectCode();
    return g_abyLoginFrame.U32BE(wire::login::kDialectCode);
  }
  // The first line of the system message list, or empty when no line was added.
  QString Message() const {
    const auto& line = form->Sysmsg[0];
    return line.ListCount() ? line.List(0) : QString();
  }

  QTemporaryDir folder;
};

const QString kTemplate = QStringLiteral(
    "[default]\r\nnum=2\r\n[dialect1]\r\n1=普通话\r\n2=粤语\r\n[dialect2]\r\nnum=2\r\n1=10\r\n2=11\r\n");

}  // namespace

TEST_F(DialectFillTest, TheFirstLoginCopiesTheTemplateAndSendsTen) {
  Write("dialect.ini", kTemplate);
  const QFileDevice::Permissions mode =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(Path("dialect.ini"), mode));
  EXPECT_EQ(FilledCode(), 10u);  // even though the template names another default
  EXPECT_EQ(Bytes("zhang_dialect.ini"), Bytes("dialect.ini"));  // a byte copy
  // The copy takes the template's permissions and adds read and write for its owner.
  EXPECT_EQ(QFile::permissions(Path("zhang_dialect.ini")),
            mode | QFileDevice::ReadUser | QFileDevice::WriteUser);
  EXPECT_EQ(g_sDialectIni, Path("zhang_dialect.ini"));
  EXPECT_FALSE(QFile::exists(Path("test.ini")));  // the write probe is gone again
  EXPECT_EQ(FilledCode(), 11u);                   // the copy is read at the next login
}

// A named pipe in a dialect file's place, whose other end no one opens, is
// as a missing file there, and the login goes on.
TEST_F(DialectFillTest, ANamedPipeForADialectFileIsAsMissing) {
  // When the account's file is a pipe, the fill sends 10 with no message. When the template is a
  // pipe, it reports the template missing. In both cases nothing else appears in the folder, and
  // ReturnsWithoutWaitingOn checks that no open blocks on the pipe.
  const struct {
    const char* name;
    const char* pipe;
    QString message;
  } cases[] = {
      {"the account's file", "zhang_dialect.ini", QString()},
      {"the template", "dialect.ini", QStringLiteral("文件丢失，无法读取用户信息。")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    host.programFolder = dir.path();
    const std::filesystem::path pipe = (dir.path() + '/' + c.pipe).toStdString();
    ASSERT_TRUE(testsupport::MakeNamedPipe(pipe));
    uint32_t code = 0;
    EXPECT_TRUE(testsupport::ReturnsWithoutWaitingOn({pipe}, [&] { code = FilledCode(); }));
    EXPECT_EQ(code, 10u);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{c.pipe});
    form->Sysmsg[0].Clear();
  }
}

TEST_F(DialectFillTest, TheChosenCodeGoesBigEndianIntoBytesEightToEleven) {
  Write("zhang_dialect.ini", "[default]\nnum=2\n[dialect2]\nnum=4\n2=1201\n");
  FillDialectCode();
  // 1201 = 0x000004B1, so bytes 8 and 9 stay 0.
  EXPECT_EQ(g_abyLoginFrame[8], 0);
  EXPECT_EQ(g_abyLoginFrame[9], 0);
  EXPECT_EQ(g_abyLoginFrame[10], 4);
  EXPECT_EQ(g_abyLoginFrame[11], 177);
}

// The inconsistent file has [default] num=3 while its [dialect2] says num=2. The unwritable case
// points the program folder at a directory that does not exist, so neither a copy nor a write
// probe can be made.
TEST_F(DialectFillTest, ProblemsSendTenAndSayWhy) {
  const struct {
    const char* name;
    QString perUser;  // "" = none
    QString templ;    // "" = none
    bool folderExists;
    QString message;
  } cases[] = {
      {"inconsistent file", "[default]\nnum=3\n[dialect2]\nnum=2\n3=99\n", kTemplate, true,
       QStringLiteral("文件出错，方言使用普通话")},
      {"missing template", "", "", true, QStringLiteral("文件丢失，无法读取用户信息。")},
      {"unwritable folder", "", kTemplate, false, QStringLiteral("电脑用户没有权限建立文件保存信息！")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    host.programFolder = c.folderExists ? dir.path() : dir.path() + "/missing";
    if (!c.perUser.isEmpty()) {
      QFile f(dir.path() + "/zhang_dialect.ini");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.perUser.toUtf8());
    }
    if (!c.templ.isEmpty() && c.folderExists) {
      QFile f(dir.path() + "/dialect.ini");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.templ.toUtf8());
    }
    // The field is zeroed first, so reading 10 afterwards shows that the fill wrote it.
    g_abyLoginFrame.SetU32BE(wire::login::kDialectCode, 0);
    EXPECT_EQ(FilledCode(), 10u);
    EXPECT_EQ(Message(), c.message);
    form->Sysmsg[0].Clear();
  }
}

// Names with path separators, a drive colon, a leading dot or control characters are refused
// before any file is named. Each sends 10 with no message, and the folder ends up holding only the
// template.
TEST_F(DialectFillTest, AnAccountThatIsNoPlainFileNameNamesNoFile) {
  Write("dialect.ini", kTemplate);
  for (const char* account : {"../evil", "a/b", "a\\b", "c:x", ".hidden", "..", "line\nbreak", "bell\a",
                              "tab\tname", "\x1b[31mred"}) {
    SCOPED_TRACE(account);
    g_atSeatHand[0].account = QString::fromLatin1(account);
    EXPECT_EQ(FilledCode(), 10u);
    EXPECT_TRUE(Message().isEmpty());
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"dialect.ini"});
  EXPECT_FALSE(AccountIsPlainFileName(QString("a") + QChar(0) + "b"));
  EXPECT_TRUE(AccountIsPlainFileName(QStringLiteral("张三.1")));
}

// A plain name is non-empty, does not start with '.', has no '/', '\' or ':', and has no control
// or invisible format characters. Spaces, other punctuation, inner dots and non-Latin letters
// pass.
TEST(AccountFileName, PlainNamesPassAndEverythingElseIsRefused) {
  const struct {
    QString account;
    bool plain;
  } cases[] = {
      {QStringLiteral("zhang"), true},
      {QStringLiteral("张三"), true},
      {QStringLiteral("玩家_007"), true},
      {QStringLiteral("Li Si"), true},
      {QStringLiteral("a.b-c+d(1)@x"), true},
      {QStringLiteral("a..b"), true},  // no separator: it cannot leave the folder
      {QStringLiteral("末尾."), true},
      {QString(), false},
      {QStringLiteral("."), false},
      {QStringLiteral(".."), false},
      {QStringLiteral(".profile"), false},
      {QStringLiteral("../up"), false},
      {QStringLiteral("a/b"), false},
      {QStringLiteral("a\\b"), false},
      {QStringLiteral("c:"), false},
      {QStringLiteral("a\nb"), false},
      {QStringLiteral("a\rb"), false},
      {QStringLiteral("a\tb"), false},
      {QStringLiteral("a\x7f"), false},                 // DEL
      {QString("a") + QChar(0x85) + "b", false},        // a C1 control, next line
      {QString("abc") + QChar(0x202E) + "txt", false},  // right-to-left override
      {QString("zh") + QChar(0x200B) + "ang", false},   // zero-width space
      {QString("a") + QChar(0x2028) + "b", false},      // line separator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account.toStdString());
    EXPECT_EQ(AccountIsPlainFileName(c.account), c.plain);
  }
}

// With no account the fill reads g_sDialectIni, the file the last login used. Before any login
// that name is empty, so 10 goes out.
TEST_F(DialectFillTest, AnEmptyAccountReadsTheFileTheLastLoginUsed) {
  Write("other_dialect.ini", "[default]\nnum=1\n[dialect2]\nnum=1\n1=11\n");
  g_atSeatHand[0].account.clear();
  EXPECT_EQ(FilledCode(), 10u);  // none used yet
  g_sDialectIni = Path("other_dialect.ini");
  EXPECT_EQ(FilledCode(), 11u);
}

// A key that holds no number gives 10 without a message, unlike a count that disagrees with its
// section.
TEST_F(DialectFillTest, ADialectKeyWithoutANumberSendsTen) {
  Write("zhang_dialect.ini", "[default]\nnum=1\n[dialect2]\nnum=2\n1=abc\n");
  EXPECT_EQ(FilledCode(), 10u);
  EXPECT_TRUE(Message().isEmpty());
}

// The login and the list's double-click read a dialect file's code by one
// rule, so the list sends the code that the login announces.
TEST_F(DialectFillTest, TheLoginAndTheListReadACodeAlike) {
  const struct {
    const char* text;
    std::optional<uint32_t> code;  // none: the login sends 10 and the list nothing
  } cases[] = {
      {"10.0", 10},
      {" 12 ", 12},
      {"7.5", 8},
      {"8.5", 8},
      {"11abc", 11},
      {"0", 0},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"99999", std::nullopt},
      {"-3", std::nullopt},
  };
  // The list form is deleted and nulled before each case and at the end, so no case starts with
  // the list an earlier case left behind.
  const auto dropList = [] {
    delete settings::FrmDialect;
    settings::FrmDialect = nullptr;
  };
  // A code is the file's leading number rounded half to even, so 7.5 and 8.5 both give 8. A code
  // of 0 counts. No number, 99999 and -3 make the login send 10 and make the list queue nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString file =
        QStringLiteral("[default]\nnum=1\n[dialect1]\nnum=1\n1=方言\n[dialect2]\nnum=1\n1=%1\n").arg(c.text);
    Write("dialect.ini", file);
    Write("zhang_dialect.ini", file);
    dropList();
    EXPECT_EQ(FilledCode(), c.code.value_or(kDefaultDialectCode));
    settings::DialectList().Lbl_dialect_DblClick(0);
    MessageFrame sent;
    ASSERT_EQ(TakeQueuedFrame(sent), c.code.has_value());
    if (c.code) {
      EXPECT_EQ(sent.U32BE(wire::chat::kDialectCode), *c.code);
    }
  }
  dropList();
}

// 10000 has five digits and -3 is negative; both are refused and 10 goes out.
TEST_F(DialectFillTest, ACodeBeyondFourDigitsSendsTen) {
  for (const char* code : {"10000", "-3"}) {
    Write("zhang_dialect.ini", QStringLiteral("[default]\nnum=1\n[dialect2]\nnum=1\n1=%1\n").arg(code));
    EXPECT_EQ(FilledCode(), 10u) << code;
  }
}
