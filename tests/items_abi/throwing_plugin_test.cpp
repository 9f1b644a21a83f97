// A C++ plug-in that lets an exception out of a member: the wrappers stop it,
// whatever its type, and treat it as a plug-in failure.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/abi/item_calls.h"
#include "items/abi/item_hooks.h"
#include "items/abi/item_library.h"
#include "items/abi/plugin_failure.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "support/fake_item_plugin.h"
#include "support/log_capture.h"
#include "support/test_host.h"

using namespace items;
using namespace shared;
using testsupport::FakeItemClient;

namespace {

// One entry per plug-in member. The name is what throwMember is set to, and the call is made the
// way the driver makes it. needsTheStateUp tells Start to bring the plug-in up first (Initdll
// answered 1, state 1). The first three members are called before that happens.
struct Member {
  const char* name;
  bool needsTheStateUp;
  std::function<void()> call;
};

// Every member, called as its callers call it.
std::vector<Member> EveryMember() {
  // Each call checks the answer a failed or missing plug-in gives: false for Initdll, GetBaoInfo
  // and SetUserinfo, and 0 for CheckSendBuff and GetScoreInfo. ExpectShutDownForTheRun reuses the
  // same calls to prove nothing reaches the plug-in after the failure.
  return {
      {"Initdll", false, [] { EXPECT_FALSE(Initdll(QStringLiteral("a"), QStringLiteral("k"), 1, 0)); }},
      {"GetBaoInfo", false, [] { EXPECT_FALSE(GetBaoInfo()); }},
      {"SetUserinfo", false,
       [] {
         EXPECT_FALSE(
             SetUserinfo(QStringLiteral("n"), QStringLiteral("a"), 2, 1, true, 1, QString(), QString()));
       }},
      {"CheckSendBuff", true, [] { EXPECT_EQ(CheckSendBuff(), 0); }},
      {"GetSendBuff", true, [] { GetSendBuff(); }},
      {"GetScoreInfo", true, [] { EXPECT_EQ(GetScoreInfo(), 0); }},
      {"InitShowEnd", true, [] { InitShowEnd(); }},
      {"InitShowNext", true, [] { InitShowNext(true); }},
      {"ShowGif", true, [] { ShowGif(1, true); }},
      {"Rec_MSG", true, [] { Rec_MSG(MessageFrame::WithMsgNo(MsgItemNotice)); }},
      {"ClearUser", true, [] { ClearUser(2); }},
      {"rec_state", true, [] { rec_state(3, true); }},
      {"setbankstate", true, [] { setbankstate(2); }},
      {"SetKeyDown", true,
       [] {
         // SetKeyDown takes the key by reference. It must still read 113 afterwards, so a throw
         // inside the plug-in leaves the caller's key untouched.
         int16_t key = 113;
         SetKeyDown(key);
         EXPECT_EQ(key, 113);
       }},
      {"FixBuffPos", true, [] { FixBuffPos(); }},
      {"UpdataMyProp", true, [] { UpdataMyProp(false); }},
      {"InitExit", true, [] { InitExit(0); }},
      {"ShowVkVideo", true, [] { ShowVkVideo(1, false, 0); }},
      {"PictureClick", true, [] { PictureClick(5); }},
  };
}

class ThrowingPlugin : public ::testing::Test {
 protected:
  // Starts from a blank run. The log capture collects the messages that LoggedThrowIn searches.
  void SetUp() override {
    ResetTableState();
    ResetItemPlugin();
    itemHooks = {};
    m_log = std::make_unique<testsupport::LogCapture>();
  }
  void TearDown() override {
    m_log.reset();
    ResetItemPlugin();
    itemHooks = {};
  }

  // Back to the start of a run with a fresh copy of the plug-in.
  FakeItemClient& StartOver() {
    // Each case installs the plug-in into a new temporary folder. m_folders keeps every folder
    // until the fixture ends, so earlier installs stay on disk. The hook counts the driver's
    // shutdowns.
    ResetItemPlugin();
    ResetTableState();
    shutdowns = 0;
    itemHooks.ShutdownAfterFailure = [this] { ++shutdowns; };
    m_folders.push_back(std::make_unique<QTemporaryDir>());
    return testsupport::InstallFakeItemPlugin(host, m_folders.back()->path());
  }
  // Object made; with up, Initdll answered 1 and the state is 1.
  void Start(FakeItemClient& plugin, bool up) {
    ASSERT_TRUE(CreateItemObject());
    if (up) {
      ASSERT_TRUE(Initdll(QStringLiteral("a"), QStringLiteral("k"), 1, 0));
      g_nItemDllState = 1;
      g_bItemPumpOn = true;
    }
    // Clearing the call list here means the checks only see calls made after setup.
    plugin.calls.clear();
  }
  // True if any captured log line names the member and contains "threw".
  bool LoggedThrowIn(const std::string& member) const {
    for (const QString& line : m_log->Texts())
      if (line.contains(QString::fromStdString(member)) && line.contains(QStringLiteral("threw")))
        return true;
    return false;
  }
  // Shut down for the run, and never called again.
  void ExpectShutDownForTheRun(FakeItemClient& plugin) {
    EXPECT_TRUE(ItemPluginFailed());
    EXPECT_EQ(g_nItemDllState, -1);
    EXPECT_FALSE(g_bItemPumpOn);
    EXPECT_FALSE(ItemObjectExists());
    EXPECT_EQ(plugin.objects, 0);
    EXPECT_EQ(shutdowns, 1);
    plugin.calls.clear();
    // Putting the state back to 1 lets the members that need it get past their state check. They
    // still must not reach the plug-in, because it has failed for the run.
    g_nItemDllState = 1;  // also not by a caller that sets the state again
    for (const Member& m : EveryMember()) EXPECT_NO_THROW(m.call()) << m.name;
    EXPECT_FALSE(CreateItemObject());
    EXPECT_TRUE(plugin.calls.empty());
  }

  testsupport::TestHost host;
  int shutdowns = 0;

 private:
  std::unique_ptr<testsupport::LogCapture> m_log;
  std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

}  // namespace

TEST_F(ThrowingPlugin, AMemberThatThrowsIsAFailureThatShutsThePluginDownForTheRun) {
  // The first pass throws a std::exception, the second an int. Together they show the wrappers
  // catch an exception of any type.
  for (const bool nonStandard : {false, true}) {
    for (const Member& m : EveryMember()) {
      SCOPED_TRACE(std::string(m.name) + (nonStandard ? " throws an int" : " throws a std::exception"));
      FakeItemClient& plugin = StartOver();
      Start(plugin, m.needsTheStateUp);
      plugin.throwMember = m.name;
      plugin.throwNonStandard = nonStandard;
      EXPECT_NO_THROW(m.call());
      EXPECT_TRUE(LoggedThrowIn(m.name));
      ExpectShutDownForTheRun(plugin);
    }
  }
}

TEST_F(ThrowingPlugin, ACreateOrReleaseThatThrowsIsAFailureToo) {
  for (const char* member : {"create", "release"}) {
    SCOPED_TRACE(member);
    FakeItemClient& plugin = StartOver();
    plugin.throwMember = member;
    // A throwing create fails inside CreateItemObject itself. A throwing release needs an object
    // that was made and brought up first.
    if (std::string(member) == "create") {
      EXPECT_FALSE(CreateItemObject());
    } else {
      Start(plugin, true);
      EXPECT_NO_THROW(ReleaseItemObject());  // as after a refused Initdll
    }
    EXPECT_TRUE(LoggedThrowIn(member));
    ExpectShutDownForTheRun(plugin);
  }
}

// If the entry throws while the library loads, the load result is EntryThrew and there are no
// functions. This counts as having no library, not as a plug-in failure: the state stays 0 and no
// shutdown runs.
TEST_F(ThrowingPlugin, AnEntryThatThrowsCountsAsNoLibrary) {
  FakeItemClient& plugin = StartOver();
  // Held open, so that the control block outlives the client's unload.
  void* held = dlopen(QFile::encodeName(ItemLibraryPath()).constData(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(held, nullptr);
  plugin.throwMember = "entry";
  EXPECT_EQ(LoadItemLibrary(ItemLibraryPath()), LoadResult::EntryThrew);
  EXPECT_EQ(ItemFunctions(), nullptr);
  EXPECT_FALSE(CreateItemObject());
  EXPECT_FALSE(ItemPluginFailed());
  EXPECT_EQ(g_nItemDllState, 0);
  EXPECT_EQ(shutdowns, 0);
  EXPECT_EQ(plugin.objects, 0);
  // Closes the extra open made above, so the library can unload.
  dlclose(held);
}
