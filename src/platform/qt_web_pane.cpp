// The web pane on the web engine, built as the library libtcwebpane.so that
// the client loads when the first page is to be shown (web_pane_library.h).
// Only web addresses are loaded: any other address is reported as a
// navigation error (status 0) without a load. A load that fails, or a page
// whose HTTP status is 400 or more, is a navigation error; a page that loads
// completes. The pane shows an advertisement, not an application: the page
// opens no context menu, no dialog and no window. The client guards the
// event handlers it installs, so nothing here catches.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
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

// What the colour field script says on the page's console when it keeps a
// chooser closed.
constexpr char kColourChooserRefused[] = "tableclient: colour chooser refused";

// The web engine offers no hook for the colour chooser, which it opens as a
// modal dialog over the table: in every frame, before the page's own
// scripts, a colour field's click (by mouse, key, label or script) and its
// showPicker() do nothing.
QWebEngineScript ColourFieldScript() {
  QWebEngineScript script;
  script.setName(QStringLiteral("tableclient-colour-fields"));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);  // where the page calls showPicker()
  script.setRunsOnSubFrames(true);
  script.setSourceCode(QStringLiteral(R"((() => {
    const prevent = Event.prototype.preventDefault;
    const path = Event.prototype.composedPath;
    const say = console.debug;
    let said = false;
    const isColourField = (node) => node instanceof HTMLInputElement && node.type === 'color';
    const refuse = () => { if (!said) { said = true; say.call(console, '%1'); } };
    addEventListener('click', (event) => {
      if (!isColourField(path.call(event)[0])) return;
      prevent.call(event);
      refuse();
    }, true);
    const showPicker = HTMLInputElement.prototype.showPicker;
    if (showPicker)
      HTMLInputElement.prototype.showPicker = function () {
        if (isColourField(this)) return refuse();
        return showPicker.call(this);
      };
  })();)")
                           .arg(QLatin1String(kColourChooserRefused)));
  return script;
}

// Qt asks the question before a page is left through javaScriptConfirm, with
// a text of its own.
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
  explicit AdvertPage(QObject* parent) : QWebEnginePage(parent) { scripts().insert(ColourFieldScript()); }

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
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override {
    if (message == QLatin1String(kColourChooserRefused))
      Refused("a colour chooser");
    else
      QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
  }

 private:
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
  m_view->setPage(new AdvertPage(m_view));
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
