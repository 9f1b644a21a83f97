#pragma once
// The web browser control of the table window: a windowed control that gets
// its platform::WebPane (the web engine view in the program, a double in
// tests) on the first navigation to a web address, and passes its events on.
// Until then it is an empty control whose geometry, visibility and stacking
// are kept as for any other; the pane's page fills the control once made.
#include <functional>
#include <memory>

#include "platform/control.h"
#include "platform/web_pane.h"

namespace table_window {

class WebBrowser : public platform::Control {
  Q_OBJECT

 public:
  explicit WebBrowser(QWidget* parent);
  ~WebBrowser() override;

  // A web address makes the pane first, when there is none yet. Any other
  // address without a pane is reported as a navigation error, as the pane
  // reports it, without making one. Without a pane to be had (the web pane
  // library is missing) the control stays empty.
  void Navigate(const QString& url);
  // The pane; null until the first web address (or SetPane).
  platform::WebPane* Pane() const { return m_pane.get(); }
  // Replaces the pane; the old one and its page go.
  void SetPane(std::unique_ptr<platform::WebPane> pane);

  std::function<void(const QString& url)> DocumentComplete;
  // status: the HTTP status (400 or more), or 0 when the load itself failed.
  std::function<void(const QString& url, int status)> NavigateError;

 protected:
  void OnResized() override;

 private:
  void ReportComplete(const QString& url);
  void ReportError(const QString& url, int status);

  std::unique_ptr<platform::WebPane> m_pane;
};

// Makes the pane of a browser control at its first web address; null when
// none can be had. By default the pane comes from the web pane library
// (platform::MakeLibraryWebPane); tests install their own maker.
using WebPaneFactory = std::function<std::unique_ptr<platform::WebPane>()>;
void SetWebPaneFactory(WebPaneFactory factory);

}  // namespace table_window
