// The web pane on the web engine, built as the library libtcwebpane.so that
// the client loads when the first page is to be shown (web_pane_library.h).
// Only web addresses are loaded: any other address is reported as a
// navigation error (status 0) without a load. A load that fails, or a page
// whose HTTP status is 400 or more, is a navigation error; a page that loads
// completes. The page opens no context menu. The client guards the event
// handlers it installs, so nothing here catches.
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/web_address.h"
#include "platform/web_pane_library.h"

#include <unistd.h>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcWebPane, "tableclient.platform", QtWarningMsg)

// Chromium cannot run its sandbox for root; everyone else keeps it. Read when
// the first web page object is made, so it is set before the first view.
void AllowRootWithoutSandbox() {
  if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return;
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qCWarning(lcWebPane, "running as root: the advertisement pages run without the browser sandbox");
}

class QtWebPane : public WebPane {
 public:
  QtWebPane();
  ~QtWebPane() override { delete m_view.data(); }

  QWidget* Widget() override { return m_view; }
  void Navigate(const QString& url) override;

 private:
  void ReportError(const QString& url, int status) {
    if (NavigateError) NavigateError(url, status);
  }

  QPointer<QWebEngineView> m_view;
};

QWebEngineView* NewView() {
  AllowRootWithoutSandbox();
  return new QWebEngineView;
}

QtWebPane::QtWebPane() : m_view(NewView()) {
  m_view->setContextMenuPolicy(Qt::NoContextMenu);
  // Only the main frame's loads arrive here; frames inside the page do not.
  QObject::connect(m_view->page(), &QWebEnginePage::loadingChanged, m_view,
                   [this](const QWebEngineLoadingInfo& info) {
                     const QString url = info.url().toString();
                     if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
                       if (DocumentComplete) DocumentComplete(url);
                     } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
                       const bool http = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
                       ReportError(url, http ? info.errorCode() : 0);
                     }
                   });
}

void QtWebPane::Navigate(const QString& address) {
  if (IsWebAddress(address)) {
    m_view->load(QUrl(address, QUrl::StrictMode));
    return;
  }
  // Reported later, as a browser reports a failed navigation.
  QTimer::singleShot(0, m_view, [this, address] { ReportError(address, 0); });
}

}  // namespace

}  // namespace platform

extern "C" Q_DECL_EXPORT platform::WebPane* tcwebpane_create(int abiVersion) {
  if (abiVersion != platform::kWebPaneAbiVersion) return nullptr;
  return new platform::QtWebPane;
}
static_assert(std::is_same_v<decltype(&tcwebpane_create), platform::WebPaneEntry>);
