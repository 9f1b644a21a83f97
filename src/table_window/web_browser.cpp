#include "table_window/web_browser.h"

#include <QTimer>

#include "platform/guard.h"
#include "platform/web_address.h"
#include "platform/web_pane_library.h"
#include "table_window/logging.h"

namespace table_window {

namespace {

WebPaneFactory& Factory() {
  static WebPaneFactory factory;
  return factory;
}

std::unique_ptr<platform::WebPane> MakePane() {
  return Factory() ? Factory()() : platform::MakeLibraryWebPane();
}

}  // namespace

void SetWebPaneFactory(WebPaneFactory factory) { Factory() = std::move(factory); }

WebBrowser::WebBrowser(QWidget* parent) : Control(parent, platform::Layer::Windowed) {}

// The pane goes first: its widget is a child of this control.
WebBrowser::~WebBrowser() { m_pane.reset(); }

void WebBrowser::Navigate(const QString& url) {
  // The web engine is made only for a page it will load.
  if (!m_pane && platform::IsWebAddress(url)) SetPane(MakePane());
  if (m_pane) {
    m_pane->Navigate(url);
  } else if (!platform::IsWebAddress(url)) {
    // Reported later, as a browser reports a failed navigation.
    QTimer::singleShot(0, this, [this, url] { ReportError(url, 0); });
  }
}

void WebBrowser::SetPane(std::unique_ptr<platform::WebPane> pane) {
  m_pane = std::move(pane);
  if (!m_pane) return;
  // The page takes the control's place, whatever was set on it before.
  QWidget* page = m_pane->Widget();
  page->setParent(this);
  page->setGeometry(0, 0, width(), height());
  page->show();
  m_pane->DocumentComplete = [this](const QString& url) { ReportComplete(url); };
  m_pane->NavigateError = [this](const QString& url, int status) { ReportError(url, status); };
}

void WebBrowser::OnResized() {
  if (m_pane) m_pane->Widget()->setGeometry(0, 0, width(), height());
}

// The pane's events come straight from Qt: guarded here.
void WebBrowser::ReportComplete(const QString& url) {
  qCInfo(lcTableWindow, "advertisement page loaded: %s", qUtf8Printable(url));
  platform::RunGuarded("DocumentComplete", [&] {
    if (DocumentComplete) DocumentComplete(url);
  });
}

void WebBrowser::ReportError(const QString& url, int status) {
  qCInfo(lcTableWindow, "advertisement page failed, status %d: %s", status, qUtf8Printable(url));
  platform::RunGuarded("NavigateError", [&] {
    if (NavigateError) NavigateError(url, status);
  });
}

}  // namespace table_window
