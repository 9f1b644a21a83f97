// The web pane library is loaded from the program folder when a pane is
// first needed; a library that cannot be used gives no pane, says so once
// and is not tried again. A loaded library stays for the rest of the
// process, so the tests that load one run in a child process.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <memory>

#include "platform/web_pane_library.h"
#include "support/library_files.h"
#include "support/log_capture.h"
#include "support/named_pipe.h"
#include "support/table_test.h"

using namespace testsupport;

namespace {

class WebPaneLibraryTest : public testsupport::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    host.programFolder = folder.path();
    log = std::make_unique<LogCapture>();
  }
  void TearDown() override {
    log.reset();
    TableTest::TearDown();
  }
  QString LibraryPath() const { return folder.path() + QStringLiteral("/libtcwebpane.so"); }

  QTemporaryDir folder;
  std::unique_ptr<LogCapture> log;
};

}  // namespace

using WebPaneLibraryDeathTest = WebPaneLibraryTest;

TEST_F(WebPaneLibraryDeathTest, TheFileInTheProgramFolderIsTheOneLoadedAndLogged) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // Qt runs threads of its own
  ASSERT_TRUE(PlaceCopy(QStringLiteral(WEB_PANE_STUB), LibraryPath()));
  QStringList decoys;
  for (const QString& sub : DecoyFolders()) {
    decoys << folder.path() + QLatin1Char('/') + sub + QStringLiteral("/libtcwebpane.so");
    ASSERT_TRUE(PlaceCopy(QStringLiteral(WEB_PANE_STUB), decoys.back()));
  }
  EXPECT_EXIT(
      {
        QLoggingCategory::setFilterRules(QStringLiteral("tableclient.platform.info=true"));
        const bool noPane = platform::MakeLibraryWebPane() == nullptr;  // the stub makes none
        bool decoyMapped = false;
        for (const QString& decoy : decoys) decoyMapped = decoyMapped || ProcessMaps(decoy);
        const bool logged =
            log->Texts(QtInfoMsg).contains(QStringLiteral("web pane library loaded from ") + LibraryPath());
        std::_Exit(noPane && ProcessMaps(LibraryPath()) && !decoyMapped && logged ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(WebPaneLibraryDeathTest, ACutLibraryGivesNoPaneAndTheProcessGoesOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QString whole = QStringLiteral(WEB_PANE_LIBRARY);
  const qsizetype size = QFile(whole).size();
  for (const qsizetype at : {qsizetype{10000}, size / 2, size - 1}) {
    SCOPED_TRACE(at);
    ASSERT_TRUE(WriteCutCopy(whole, LibraryPath(), at));
    // Mapping a cut library kills the process with SIGBUS.
    EXPECT_EXIT(
        {
          const bool noPane = platform::MakeLibraryWebPane() == nullptr;
          const QStringList warnings = log->Texts(QtWarningMsg);
          const bool said = warnings.size() == 1 && warnings[0].contains(LibraryPath()) &&
                            warnings[0].contains(QStringLiteral("cut short"));
          std::_Exit(noPane && said && !ProcessMaps(LibraryPath()) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(WebPaneLibraryTest, ALibraryThatCannotBeUsedGivesNoPaneAndSaysSoOnce) {
  struct Case {
    const char* name;
    std::function<void(const QString& path)> lay;  // puts the file in place
    const char* why;                               // what the warning says after the path
  };
  const Case cases[] = {
      {"missing", [](const QString&) {}, " is no library: no such file"},
      {"not a library",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("not a library\n");
       },
       " is no library: not an ELF file"},
      // A library without the entry: the item plug-in double.
      {"no entry",
       [](const QString& path) { ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_ITEMCLIENT_PATH), path)); },
       " has no tcwebpane_create"},
      // The system's loader would wait on it for good.
      {"a named pipe whose other end no one opens",
       [](const QString& path) { ASSERT_TRUE(testsupport::MakeNamedPipe(path.toStdString())); },
       " is no library: not a regular file"},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
       " is no library: not a regular file"},
      // The system's loader passes over it as if there were no file.
      {"built for another machine",
       [](const QString& path) {
         ASSERT_TRUE(PlaceCopyForMachine(QStringLiteral(WEB_PANE_LIBRARY), path, kOtherMachine));
       },
       " is no library: built for another machine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir own;
    host.programFolder = own.path();
    c.lay(platform::WebPaneLibraryPath());
    log->Clear();
    bool made = true;
    EXPECT_TRUE(testsupport::ReturnsWithoutWaitingOn({platform::WebPaneLibraryPath().toStdString()}, [&] {
      made = platform::MakeLibraryWebPane() != nullptr;
    }));
    EXPECT_FALSE(made);
    EXPECT_EQ(platform::MakeLibraryWebPane(), nullptr);
    const QStringList warnings = log->Texts(QtWarningMsg);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].toStdString(),
              "advertisement panes stay empty: " + platform::WebPaneLibraryPath().toStdString() + c.why);
  }
}
