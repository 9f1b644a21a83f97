// The web pane on the web engine, built as the library libtcwebpane.so that
// the client loads when the first page is to be shown (web_pane_library.h).
// Only web addresses are loaded: any other address is reported as a
// navigation error (status 0) without a load. A load that fails, or a page
// whose HTTP status is 400 or more, is a navigation error; a page that loads
// completes. The pane shows an advertisement, not an application: the page
// opens no context menu, no dialog and no window. The client guards the
// event handlers it installs, so nothing here catches.
#include <QChildEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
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

// Qt asks the question before a page is left through javaScriptConfirm, with
// a text of its own. A page's own confirmation with this very text is
// answered "yes" too; nothing is shown either way.
bool IsLeaveQuestion(const QString& message) {
  return message == QCoreApplication::translate(
                        "QWebEnginePage",
                        "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

// A page that opens nothing over the table: its dialogs are answered as if
// the player had cancelled them (a page can open them in a loop), and a new
// window is never made. Each kind is logged once a page. The question before
// leaving is answered "leave", so that a page never keeps the pane from the
// table's next address.
class AdvertPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

  // The web engine opens its colour chooser itself, as a modal dialog on the
  // view, and offers no hook to refuse it. Installed on the view, this
  // catches any dialog of the view as it is first shown: kept off the screen
  // and out of the table's way, and cancelled as the player's Cancel would.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished)
      if (auto* dialog = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child())) Refuse(*dialog);
    return QWebEnginePage::eventFilter(watched, event);
  }

 protected:
  void javaScriptAlert(const QUrl&, const QString&) override { Refused("an alert"); }
  bool javaScriptConfirm(const QUrl&, const QString& message) override {
    if (IsLeaveQuestion(message)) {
      Refused("the question before it is left");
      return true;
    }
    Refused("a confirmation");
    return false;
  }
  bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
    Refused("a prompt");
    return false;
  }
  QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override {
    Refused("a file chooser");
    return {};
  }
  QWebEnginePage* createWindow(WebWindowType) override {
    Refused("a new window");
    return nullptr;
  }

 private:
  void Refuse(QDialog& dialog) {
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.setWindowModality(Qt::NonModal);
    // It is being shown: cancelled once that is over.
    QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    Refused(qobject_cast<QColorDialog*>(&dialog) ? "a colour chooser" : "a dialog");
  }
  void Refused(const char* what) {
    if (m_logged.contains(what)) return;
    m_logged.insert(what);
    qCDebug(lcWebPane, "the advertisement page asked for %s; none is shown", what);
  }

  QSet<QByteArray> m_logged;
};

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
  auto* page = new AdvertPage(m_view);
  m_view->setPage(page);
  m_view->installEventFilter(page);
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
