#pragma once
// The web pane on the web engine. Only http and https addresses are loaded:
// any other address is reported as a navigation error (status 0) without a
// load. A load that fails, or a page whose HTTP status is 400 or more, is a
// navigation error; a page that loads completes. The page opens no context
// menu.
#include <QPointer>
#include <memory>

#include "platform/web_pane.h"

class QWebEngineView;

namespace platform {

class QtWebPane : public WebPane {
 public:
  QtWebPane();
  ~QtWebPane() override;

  QWidget* Widget() override;
  void Navigate(const QString& url) override;

 private:
  void ReportError(const QString& url, int status);

  QPointer<QWebEngineView> m_view;
};

// The maker the program hands to the table window.
std::unique_ptr<WebPane> MakeQtWebPane();

}  // namespace platform
