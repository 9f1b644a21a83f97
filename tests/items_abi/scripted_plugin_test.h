#pragma once
// A fixture on the scripted plug-in: each test starts from the start of a run
// (shared state reset, no library loaded, no failure remembered) with the
// program folder of one build of the plug-in.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <QFile>
#include <string>

#include "items/abi/item_calls.h"
#include "items/abi/item_hooks.h"
#include "items/abi/plugin_failure.h"
#include "scripted_plugin.h"
#include "shared/table_state.h"
#include "support/test_host.h"

class ScriptedPluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shared::ResetTableState();
    items::ResetItemPlugin();
    items::itemHooks = {};
    UseVariant("good");
  }
  void TearDown() override {
    items::ResetItemPlugin();
    items::itemHooks = {};
    if (m_library) dlclose(m_library);
  }

  void UseVariant(const char* variant) {
    host.programFolder = QStringLiteral(SCRIPTED_PLUGIN_ROOT "/") + QString::fromUtf8(variant);
  }
  QString LibraryPath() const { return host.programFolder + QStringLiteral("/plugin/libitemclient.so"); }

  // The scripted plug-in's control block, zeroed on first use.
  scripted_control& Control() {
    if (m_control == nullptr) {
      // Held open for the whole test (the system counts each open), so the
      // block outlives the client's unloads.
      m_library = dlopen(QFile::encodeName(LibraryPath()).constData(), RTLD_NOW | RTLD_LOCAL);
      auto get = m_library
                     ? reinterpret_cast<scripted_control* (*)()>(dlsym(m_library, "scripted_plugin_control"))
                     : nullptr;
      if (get == nullptr) throw std::runtime_error("no scripted plug-in at " + LibraryPath().toStdString());
      m_control = get();
      *m_control = scripted_control{};
    }
    return *m_control;
  }

  // The plug-in up as the driver brings it up: object, Initdll answering 1, state 1.
  void BringUp() {
    Control().answer = ITEMCLIENT_TRUE;
    ASSERT_TRUE(items::CreateItemObject());
    ASSERT_TRUE(items::Initdll(QStringLiteral("acct"), QStringLiteral("key"), 1, 0));
    shared::g_nItemDllState = 1;
    shared::g_bItemPumpOn = true;
    ClearLog();
  }
  // Back to the start of a run within one test (a table of cases).
  void StartOver() {
    items::ResetItemPlugin();
    items::itemHooks = {};
    shared::ResetTableState();
    Control() = scripted_control{};
    m_shutdowns = 0;
  }
  void ClearLog() { Control().log[0] = '\0'; }
  std::string Log() { return Control().log; }

  // Counts the driver's shutdown after a failure.
  int HookShutdowns() {
    items::itemHooks.ShutdownAfterFailure = [this] { ++m_shutdowns; };
    return m_shutdowns;
  }
  int Shutdowns() const { return m_shutdowns; }

  // The outcome of a plug-in failure: shut down for the run.
  void ExpectShutDownForTheRun() {
    EXPECT_TRUE(items::ItemPluginFailed());
    EXPECT_EQ(shared::g_nItemDllState, -1);
    EXPECT_FALSE(shared::g_bItemPumpOn);
    EXPECT_FALSE(items::ItemObjectExists());
    EXPECT_EQ(Control().releases, Control().creates);
    EXPECT_FALSE(items::CreateItemObject());
  }

  testsupport::TestHost host;

 private:
  void* m_library = nullptr;
  scripted_control* m_control = nullptr;
  int m_shutdowns = 0;
};
