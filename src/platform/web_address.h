#pragma once
// Addresses that may reach the network from outside the program (a server's
// advertisement or picture address, the operator's site): http or https with
// a host. Anything else (a file, a script, a resource of the program, a bare
// word) would have Qt or the desktop read or run something local.
#include <QString>
#include <QUrl>

namespace platform {

// Whether url is a web address: valid, scheme http or https in any case, a host.
inline bool IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The same for text, read strictly (a stray space or bad escape makes it none).
inline bool IsWebAddress(const QString& address) { return IsWebAddress(QUrl(address, QUrl::StrictMode)); }

}  // namespace platform
