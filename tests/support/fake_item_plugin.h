#pragma once
// Puts the scriptable item plug-in (support/fake_itemclient) into the test
// host's program folder as plugin/libitemclient.so, so that the driver's
// CreateItemObject loads it as it would load an operator's plug-in.
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "items/abi/item_calls.h"
#include "items/abi/plugin_failure.h"
#include "shared/table_state.h"
#include "support/fake_itemclient/fake_itemclient.h"
#include "support/test_host.h"

namespace testsupport {

// folder becomes the host's program folder; the plug-in's copy lives in it.
inline FakeItemClient& InstallFakeItemPlugin(TestHost& host, const QString& folder) {
  static std::vector<std::unique_ptr<QLibrary>> loaded;  // each copy stays loaded for the run
  QDir().mkpath(folder + QStringLiteral("/plugin"));
  const QString copy = folder + QStringLiteral("/plugin/libitemclient.so");
  QFile::remove(copy);
  QFile::copy(QStringLiteral(FAKE_ITEMCLIENT_PATH), copy);
  loaded.push_back(std::make_unique<QLibrary>(copy));
  loaded.back()->load();
  host.programFolder = folder;
  using Control = FakeItemClient* (*)();
  FakeItemClient& control = *reinterpret_cast<Control>(loaded.back()->resolve("fake_itemclient_control"))();
  control = FakeItemClient{};
  return control;
}

// The fake plug-in up, as a table's start leaves it (state 1), for the tests
// of the subsystems below the driver; its calls are recorded in control.
class FakeItemPluginUp {
 public:
  explicit FakeItemPluginUp(TestHost& host) : control(InstallFakeItemPlugin(host, m_folder.path())) {
    items::CreateItemObject();
    items::Initdll(QStringLiteral("player1"), QString(), 1, 0);
    shared::g_nItemDllState = 1;
    control.calls.clear();
  }
  ~FakeItemPluginUp() { items::ResetItemPlugin(); }
  FakeItemPluginUp(const FakeItemPluginUp&) = delete;
  FakeItemPluginUp& operator=(const FakeItemPluginUp&) = delete;

 private:
  QTemporaryDir m_folder;

 public:
  FakeItemClient& control;
};

}  // namespace testsupport
