#pragma once
// Puts the scriptable item plug-in (support/fake_itemclient) into the test
// host's program folder as plugin/libitemclient.so, so that the driver's
// CreateItemObject loads it as it would load an operator's plug-in.
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <memory>
#include <vector>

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

}  // namespace testsupport
