// The web pane library is loaded from the program folder when a pane is
// first needed; a library that cannot be used gives no pane, says so once
// and is not tried again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/web_pane_library.h"
#include "support/named_pipe.h"
#include "support/table_test.h"

namespace {

QStringList g_warnings;
void KeepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) g_warnings << text;
}

class WebPaneLibraryTest : public testsupport::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    host.programFolder = folder.path();
    g_warnings.clear();
    m_previous = qInstallMessageHandler(KeepWarnings);
  }
  void TearDown() override {
    qInstallMessageHandler(m_previous);
    TableTest::TearDown();
  }
  QString LibraryPath() const { return folder.path() + QStringLiteral("/libtcwebpane.so"); }

  QTemporaryDir folder;

 private:
  QtMessageHandler m_previous = nullptr;
};

}  // namespace

TEST_F(WebPaneLibraryTest, TheLibraryIsLookedForInTheProgramFolder) {
  EXPECT_EQ(platform::WebPaneLibraryPath(), LibraryPath());
}

TEST_F(WebPaneLibraryTest, ALibraryThatCannotBeUsedGivesNoPaneAndSaysSoOnce) {
  struct Case {
    const char* name;
    std::function<void(const QString& path)> lay;  // puts the file in place
  };
  const Case cases[] = {
      {"missing", [](const QString&) {}},
      {"not a library",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("not a library\n");
       }},
      // A library without the entry: the item plug-in double.
      {"no entry",
       [](const QString& path) { ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_ITEMCLIENT_PATH), path)); }},
      // The system's loader would wait on it for good.
      {"a named pipe whose other end no one opens",
       [](const QString& path) { ASSERT_TRUE(testsupport::MakeNamedPipe(path.toStdString())); }},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir own;
    host.programFolder = own.path();
    c.lay(platform::WebPaneLibraryPath());
    g_warnings.clear();
    bool made = true;
    EXPECT_TRUE(testsupport::ReturnsWithoutWaitingOn({platform::WebPaneLibraryPath().toStdString()}, [&] {
      made = platform::MakeLibraryWebPane() != nullptr;
    }));
    EXPECT_FALSE(made);
    EXPECT_EQ(platform::MakeLibraryWebPane(), nullptr);
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings[0].startsWith(QStringLiteral("advertisement panes stay empty")))
        << g_warnings[0].toStdString();
  }
}
