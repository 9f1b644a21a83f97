#pragma once
// Name lookup without blocking: the answer comes later, from the event loop,
// so waits that process events see it arrive. QtNameLookup serves the
// program; tests install a double that answers when they say.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

class NameLookup {
 public:
  virtual ~NameLookup() = default;
  // Starts looking host up; done gets its IPv4 addresses in dotted form
  // (empty when it has none or the lookup failed). done may never run.
  virtual void LookupIPv4(const QString& host, std::function<void(const QStringList&)> done) = 0;
};

// The lookup of this process; the Qt one unless a test installed another.
NameLookup& CurrentNameLookup();
void SetNameLookup(NameLookup* lookup);

}  // namespace platform
