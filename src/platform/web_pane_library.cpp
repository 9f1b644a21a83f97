#include "platform/web_pane_library.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>

#include "platform/host.h"
#include "platform/logging.h"

// Exported by Qt's GUI library, which makes the context itself only when
// Qt::AA_ShareOpenGLContexts is on before the application is made.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace platform {

namespace {

// The web engine draws through an OpenGL context that the whole application
// shares, and looks for it the moment its library is loaded (without it, it
// warns that it was started from a plug-in). Made here, just before the load,
// rather than at the client's start, where it would cost every session
// without advertisements its start-up time (over a second on a
// software-rendered X server). The attribute itself is not set: past the
// application's start it only makes Qt warn, as the share context is what
// the web engine and the widgets' OpenGL contexts use.
void ShareOpenGLContext() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || QOpenGLContext::globalShareContext())
    return;
  auto* context = new QOpenGLContext(qApp);
  context->create();
  qt_gl_set_global_share_context(context);
}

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
  // The system's loader opens the file as it is: on a named pipe it would
  // wait for good.
  if (!QFileInfo(path).isFile()) {
    qCWarning(lcPlatform, "advertisement panes stay empty: no library file %s", qUtf8Printable(path));
    return nullptr;
  }
  ShareOpenGLContext();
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
