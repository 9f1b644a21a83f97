#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "items/abi/item_library.h"
#include "scripted_plugin_test.h"
#include "support/library_files.h"
#include "support/log_capture.h"
#include "support/named_pipe.h"

using namespace items;
using testsupport::ProcessMaps;

using Loader = ScriptedPluginTest;

TEST_F(Loader, LoadsTheLibraryFromThePluginFolderAndMakesOneObject) {
  Control();
  ASSERT_TRUE(CreateItemObject());
  EXPECT_TRUE(ItemObjectExists());
  EXPECT_EQ(ItemLibraryPath(), LibraryPath());
  // The object is kept: a second start makes no second one.
  EXPECT_TRUE(CreateItemObject());
  EXPECT_EQ(Control().creates, 1);
  ReleaseItemObject();
  EXPECT_FALSE(ItemObjectExists());
  EXPECT_EQ(Control().releases, 1);
  // Made again after a release (Initdll refused).
  EXPECT_TRUE(CreateItemObject());
  EXPECT_EQ(Control().creates, 2);
}

TEST_F(Loader, EveryBrokenLibraryCountsAsNoLibrary) {
  const struct {
    const char* variant;
    LoadResult result;
  } cases[] = {
      {"missing", LoadResult::Missing},        {"not_a_library", LoadResult::NotWholeLibrary},
      {"no_entry", LoadResult::NoEntry},       {"wrong_version", LoadResult::WrongVersion},
      {"short_table", LoadResult::ShortTable}, {"null_member", LoadResult::MissingMember},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    UseVariant(c.variant);
    EXPECT_EQ(LoadItemLibrary(ItemLibraryPath()), c.result);
    EXPECT_EQ(ItemFunctions(), nullptr);
    EXPECT_FALSE(CreateItemObject());
    EXPECT_FALSE(ItemObjectExists());
    // Quietly: nothing changes the plug-in's state or shows anything.
    EXPECT_EQ(shared::g_nItemDllState, 0);
    EXPECT_TRUE(host.messageBoxes.empty());
  }
}

TEST_F(Loader, ABrokenLibraryMakesNoObjectAndCallsNothing) {
  UseVariant("wrong_version");
  ASSERT_FALSE(CreateItemObject());
  EXPECT_EQ(Control().creates, 0);
  EXPECT_FALSE(Initdll(QStringLiteral("acct"), QStringLiteral("key"), 1, 0));
  EXPECT_EQ(Log(), "");
  // Not a failure of a plug-in: a good library found later is used.
  EXPECT_FALSE(ItemPluginFailed());
}

TEST_F(Loader, AnotherProgramFolderLoadsItsOwnLibrary) {
  UseVariant("wrong_version");
  EXPECT_FALSE(CreateItemObject());
  UseVariant("good");
  EXPECT_TRUE(CreateItemObject());
}

TEST_F(Loader, TheDevelopmentPluginLoads) {
  QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("plugin"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(DEV_ITEM_PLUGIN),
                          folder.path() + QStringLiteral("/plugin/libitemclient.so")));
  host.programFolder = folder.path();
  EXPECT_EQ(LoadItemLibrary(ItemLibraryPath()), LoadResult::Loaded);
  EXPECT_TRUE(CreateItemObject());
}

// The system's loader would pass over it as if there were no file, and say so.
TEST_F(Loader, ALibraryBuiltForAnotherMachineFailsAndTheWarningSaysSo) {
  QTemporaryDir folder;
  host.programFolder = folder.path();
  ASSERT_TRUE(testsupport::PlaceCopyForMachine(QStringLiteral(DEV_ITEM_PLUGIN), LibraryPath(),
                                               testsupport::kOtherMachine));
  QStringList warnings;
  LoadResult result;
  {
    const testsupport::LogCapture log;
    result = LoadItemLibrary(ItemLibraryPath());
    warnings = log.Texts(QtWarningMsg);
  }
  EXPECT_EQ(result, LoadResult::LoadFailed);
  EXPECT_FALSE(ProcessMaps(LibraryPath()));
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_EQ(warnings[0].toStdString(), "item plug-in library not loaded: " + LibraryPath().toStdString() +
                                           " is no library: built for another machine");
}

TEST_F(Loader, TheLibraryLoadedIsTheOneInThePluginFolder) {
  // The good build where the client looks, another version's build wherever
  // a searching loader would look first.
  const QString good = LibraryPath();
  UseVariant("wrong_version");
  const QString other = LibraryPath();
  QTemporaryDir folder;
  host.programFolder = folder.path();
  ASSERT_TRUE(testsupport::PlaceCopy(good, LibraryPath()));
  QStringList decoys;
  for (const QString& sub : testsupport::DecoyFolders()) {
    decoys << folder.path() + QStringLiteral("/plugin/") + sub + QStringLiteral("/libitemclient.so");
    ASSERT_TRUE(testsupport::PlaceCopy(other, decoys.back()));
  }
  EXPECT_EQ(LoadItemLibrary(ItemLibraryPath()), LoadResult::Loaded);
  EXPECT_TRUE(ProcessMaps(LibraryPath()));
  for (const QString& decoy : decoys) EXPECT_FALSE(ProcessMaps(decoy)) << decoy.toStdString();
}

using LoaderDeathTest = Loader;

// Mapping a cut library kills the process with SIGBUS, and opening a named
// pipe waits for a writer: each load runs in a child, so that such a fault
// fails the test instead of ending the test program.
TEST_F(LoaderDeathTest, ACutLibraryOrAPipeIsNoLibraryAndTheProcessGoesOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // Qt runs threads of its own
  const QString good = LibraryPath();
  QTemporaryDir folder;
  host.programFolder = folder.path();
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("plugin")));
  const qsizetype size = QFile(good).size();
  for (const qsizetype at : {qsizetype{64}, size / 4, size / 2, size - 1, qsizetype{-1}}) {
    SCOPED_TRACE(at);
    QFile::remove(LibraryPath());
    if (at >= 0)
      ASSERT_TRUE(testsupport::WriteCutCopy(good, LibraryPath(), at));
    else
      ASSERT_TRUE(testsupport::MakeNamedPipe(QFile::encodeName(LibraryPath()).toStdString()));
    EXPECT_EXIT(
        {
          ::alarm(20);
          const bool none = LoadItemLibrary(ItemLibraryPath()) == LoadResult::NotWholeLibrary &&
                            !CreateItemObject() && !ItemObjectExists() && shared::g_nItemDllState == 0;
          std::_Exit(none && !ProcessMaps(LibraryPath()) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "item plug-in library not loaded: .*libitemclient.so is no library");
  }
}
