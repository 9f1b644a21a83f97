#include "platform/qt_web_pane.h"

#include <QTimer>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/guard.h"

namespace platform {

namespace {

bool IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace

QtWebPane::QtWebPane() : m_view(new QWebEngineView) {
  m_view->setContextMenuPolicy(Qt::NoContextMenu);
  // Only the main frame's loads arrive here; frames inside the page do not.
  QObject::connect(m_view->page(), &QWebEnginePage::loadingChanged, m_view,
                   [this](const QWebEngineLoadingInfo& info) {
                     const QString url = info.url().toString();
                     if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
                       RunGuarded("DocumentComplete", [&] {
                         if (DocumentComplete) DocumentComplete(url);
                       });
                     } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
                       const bool http = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
                       ReportError(url, http ? info.errorCode() : 0);
                     }
                   });
}

QtWebPane::~QtWebPane() { delete m_view.data(); }

QWidget* QtWebPane::Widget() { return m_view; }

void QtWebPane::Navigate(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  if (IsWebAddress(url)) {
    m_view->load(url);
    return;
  }
  // Reported later, as a browser reports a failed navigation.
  QTimer::singleShot(0, m_view, [this, address] { ReportError(address, 0); });
}

void QtWebPane::ReportError(const QString& url, int status) {
  RunGuarded("NavigateError", [&] {
    if (NavigateError) NavigateError(url, status);
  });
}

std::unique_ptr<WebPane> MakeQtWebPane() { return std::make_unique<QtWebPane>(); }

}  // namespace platform
