#pragma once
// The two advertisement panes: WebBrowser1 over the picture Bird, navigated
// by the login reply; WebBrowser2, the banner of the seat change. A page that
// loads is shown; a pane whose page failed once stays hidden for the run.
// Neither page opens a context menu (the pane refuses it).
#include <QString>

namespace table_window {

void WebBrowser1_DocumentComplete(const QString& url);
void WebBrowser1_NavigateError(const QString& url, int status);
void WebBrowser2_DocumentComplete(const QString& url);
void WebBrowser2_NavigateError(const QString& url, int status);

}  // namespace table_window
