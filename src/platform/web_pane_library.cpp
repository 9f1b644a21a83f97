#include "platform/web_pane_library.h"

#include <QLibrary>

#include "platform/host.h"
#include "platform/logging.h"

namespace platform {

namespace {

struct Library {
  QString triedPath;  // the last path tried; a failure is not tried again
  WebPaneEntry entry = nullptr;
};

// The entry of the loaded library; null when it cannot be had.
WebPaneEntry LoadEntry(const QString& path) {
  static Library library;
  // Panes made from a loaded library use its code for as long as they live:
  // it is never unloaded, whatever path is asked for later.
  if (library.entry != nullptr || library.triedPath == path) return library.entry;
  library.triedPath = path;
  QLibrary file(path);
  if (!file.load()) {
    qCWarning(lcPlatform, "advertisement panes stay empty: %s", qUtf8Printable(file.errorString()));
    return nullptr;
  }
  library.entry = reinterpret_cast<WebPaneEntry>(file.resolve(kWebPaneEntryName));
  if (library.entry == nullptr) {
    qCWarning(lcPlatform, "advertisement panes stay empty: %s has no %s", qUtf8Printable(path),
              kWebPaneEntryName);
    file.unload();
    return nullptr;
  }
  qCInfo(lcPlatform, "web pane library loaded from %s", qUtf8Printable(path));
  return library.entry;
}

}  // namespace

QString WebPaneLibraryPath() { return CurrentHost().ProgramFolder() + QStringLiteral("/libtcwebpane.so"); }

std::unique_ptr<WebPane> MakeLibraryWebPane() {
  const WebPaneEntry entry = LoadEntry(WebPaneLibraryPath());
  if (entry == nullptr) return nullptr;
  std::unique_ptr<WebPane> pane(entry(kWebPaneAbiVersion));
  if (!pane)
    qCWarning(lcPlatform, "advertisement panes stay empty: the web pane library is of another version");
  return pane;
}

}  // namespace platform
