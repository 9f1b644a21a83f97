#pragma once
// The web browser control of the table window: a windowed control that holds
// a platform::WebPane (the web engine view in the program, a double in tests)
// and passes its events on.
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

  void Navigate(const QString& url);
  platform::WebPane& Pane() const { return *m_pane; }
  // Replaces the pane; the old one and its page go.
  void SetPane(std::unique_ptr<platform::WebPane> pane);

  std::function<void(const QString& url)> DocumentComplete;
  // status: the HTTP status (400 or more), or 0 when the load itself failed.
  std::function<void(const QString& url, int status)> NavigateError;

 protected:
  void OnResized() override;

 private:
  std::unique_ptr<platform::WebPane> m_pane;
};

// Makes the pane of each new browser control. The program installs the web
// engine pane's maker before it creates the table window; without one a
// browser gets a blank pane that never loads anything.
using WebPaneFactory = std::function<std::unique_ptr<platform::WebPane>()>;
void SetWebPaneFactory(WebPaneFactory factory);

}  // namespace table_window
