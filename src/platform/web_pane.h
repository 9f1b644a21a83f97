#pragma once
// A web page shown in a pane of the table window (the advertisement panes).
// The real pane is a web engine view that lives in a library of its own
// (web_pane_library.h); tests use a double that records navigations and
// reports completion or errors when told.
#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

class WebPane {
 public:
  virtual ~WebPane() = default;

  // The widget to place in the window.
  virtual QWidget* Widget() = 0;
  // Starts loading an address. Only web addresses (web_address.h) are loaded;
  // any other counts as a navigation error.
  virtual void Navigate(const QString& url) = 0;

  std::function<void(const QString& url)> DocumentComplete;
  // status: the HTTP status (400 or more), or 0 when the load itself failed.
  std::function<void(const QString& url, int status)> NavigateError;
};

}  // namespace platform
