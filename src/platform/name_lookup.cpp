/*
 * Provides the process's name lookup: a Qt-backed one by default, or one a test installs with
 * SetNameLookup. The Qt lookup keeps only IPv4 addresses and calls done under RunGuarded, so a
 * failure in done is logged instead of unwinding into Qt.
 */
#include "platform/name_lookup.h"

#include <QHostAddress>
#include <QHostInfo>

#include "platform/guard.h"

namespace platform {

namespace {

class QtNameLookup : public NameLookup {
 public:
  void LookupIPv4(const QString& host, std::function<void(const QStringList&)> done) override {
    QHostInfo::lookupHost(host, [done = std::move(done)](const QHostInfo& info) {
      QStringList addresses;
      for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol) addresses << a.toString();
      RunGuarded("NameLookup", [&] { done(addresses); });
    });
  }
};

NameLookup* g_lookup = nullptr;

}  // namespace

NameLookup& CurrentNameLookup() {
  static QtNameLookup qtLookup;
  // Passing null to SetNameLookup brings the Qt lookup back.
  return g_lookup ? *g_lookup : qtLookup;
}

void SetNameLookup(NameLookup* lookup) { g_lookup = lookup; }

}  // namespace platform
