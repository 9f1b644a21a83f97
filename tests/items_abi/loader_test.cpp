#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "items/abi/item_library.h"
#include "scripted_plugin_test.h"

using namespace items;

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
      {"missing", LoadResult::Missing},        {"not_a_library", LoadResult::LoadFailed},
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
