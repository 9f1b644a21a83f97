#include "table_window/web_browser.h"

namespace table_window {

namespace {

class BlankWebPane : public platform::WebPane {
 public:
  QWidget* Widget() override { return &m_widget; }
  void Navigate(const QString&) override {}

 private:
  QWidget m_widget;
};

WebPaneFactory& Factory() {
  static WebPaneFactory factory;
  return factory;
}

}  // namespace

void SetWebPaneFactory(WebPaneFactory factory) { Factory() = std::move(factory); }

WebBrowser::WebBrowser(QWidget* parent) : Control(parent, platform::Layer::Windowed) {
  SetPane(Factory() ? Factory()() : std::make_unique<BlankWebPane>());
}

// The pane goes first: its widget is a child of this control.
WebBrowser::~WebBrowser() { m_pane.reset(); }

void WebBrowser::Navigate(const QString& url) { m_pane->Navigate(url); }

void WebBrowser::SetPane(std::unique_ptr<platform::WebPane> pane) {
  m_pane = std::move(pane);
  QWidget* page = m_pane->Widget();
  page->setParent(this);
  page->setGeometry(0, 0, width(), height());
  page->show();
  m_pane->DocumentComplete = [this](const QString& url) {
    if (DocumentComplete) DocumentComplete(url);
  };
  m_pane->NavigateError = [this](const QString& url, int status) {
    if (NavigateError) NavigateError(url, status);
  };
}

void WebBrowser::OnResized() { m_pane->Widget()->setGeometry(0, 0, width(), height()); }

}  // namespace table_window
