// The web engine pane in the table window's advertisement panes, made from
// the web pane library at the first web address, against a local web
// server: a page that loads, an HTTP error status, an address that cannot be
// reached and one that is no web address.
#include <QApplication>
#include <QChildEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QSet>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/web_pane_library.h"
#include "shared/window_state.h"
#include "support/log_capture.h"
#include "support/main_form_test.h"
#include "support/page_server.h"
#include "support/spin.h"
#include "table_window/table_layout.h"

#include <functional>
#include <memory>
#include <optional>

#include <unistd.h>

using namespace table_window;
using namespace shared;

namespace {

class WebPaneTest : public testsupport::MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    ASSERT_TRUE(pages.Listen());
    host.programFolder = QStringLiteral(TABLECLIENT_PROGRAM_DIR);  // where the build puts the library
    AtScale(1.0f);
    LayoutTableControls();
    LayoutCardAndInfoControls();
    for (WebBrowser* pane : {&form->WebBrowser1, &form->WebBrowser2}) {
      pane->SetPane(nullptr);  // as the program starts: no pane until a page comes
      pane->DocumentComplete = [this, pane, done = pane->DocumentComplete](const QString& url) {
        done(url);
        Record(pane, "complete " + url);
      };
      pane->NavigateError = [this, pane, failed = pane->NavigateError](const QString& url, int status) {
        failed(url, status);
        Record(pane, QStringLiteral("error %1 ").arg(status) + url);
      };
    }
  }
  void Record(WebBrowser* pane, const QString& what) {
    (pane == &form->WebBrowser1 ? events1 : events2) << what;
  }
  // Waits for the pane's next event (a page load takes a few seconds at first).
  static QString NextEvent(QStringList& events) {
    testsupport::SpinUntil([&] { return !events.isEmpty(); }, kFirstLoadLimitMs);
    return events.isEmpty() ? QStringLiteral("nothing") : events.takeFirst();
  }
  static QWebEngineView* ViewOf(const WebBrowser& pane) {
    return pane.Pane() ? qobject_cast<QWebEngineView*>(pane.Pane()->Widget()) : nullptr;
  }
  static constexpr int kFirstLoadLimitMs = 60000;  // the web engine's first start

  testsupport::PageServer pages;
  QStringList events1, events2;
};

}  // namespace

TEST_F(WebPaneTest, PagesThatLoadShowTheirPaneAndFailuresHideItForGood) {
  // The login reply shows the pane as it navigates; the view made then
  // takes the place the layout gave the pane.
  WebBrowser& advert = form->WebBrowser1;
  form->Show();
  advert.SetVisible(true);
  const QString ok = pages.Url(QStringLiteral("/ok"));
  advert.Navigate(ok);
  QWebEngineView* view = ViewOf(advert);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parentWidget(), &advert);
  EXPECT_EQ(view->geometry(), QRect(0, 0, 79, 78));
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_EQ(ViewOf(form->WebBrowser2), nullptr);  // each pane makes its own, when it needs one

  EXPECT_EQ(NextEvent(events1), "complete " + ok);
  EXPECT_TRUE(advert.Visible());
  EXPECT_DOUBLE_EQ(advert.Left(), form->Bird.Left());
  EXPECT_EQ(view->geometry(), QRect(0, 0, 79, 78));

  const QString missing = pages.Url(QStringLiteral("/missing.gamead"));
  form->WebBrowser2.Navigate(missing);
  EXPECT_EQ(NextEvent(events2), "error 404 " + missing);
  EXPECT_FALSE(form->WebBrowser2.Visible());
  EXPECT_TRUE(g_bShuffleAdFailed);
  form->WebBrowser2.Navigate(ok);
  EXPECT_EQ(NextEvent(events2), "complete " + ok);
  EXPECT_FALSE(form->WebBrowser2.Visible());

  const QString closed = QStringLiteral("http://127.0.0.1:9/");  // nothing listens there
  advert.Navigate(closed);
  EXPECT_EQ(NextEvent(events1).left(8), "error 0 ");
  EXPECT_FALSE(advert.Visible());
  EXPECT_TRUE(g_vAdvertError);
  EXPECT_EQ(ViewOf(advert), view);  // one view a pane for the run
}

TEST_F(WebPaneTest, OnlyWebAddressesAreNavigated) {
  for (const char* address :
       {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/", "not an address", "http://"}) {
    SCOPED_TRACE(address);
    form->WebBrowser1.Navigate(QString::fromLatin1(address));
    EXPECT_EQ(NextEvent(events1), QStringLiteral("error 0 ") + address);
    EXPECT_EQ(form->WebBrowser1.Pane(), nullptr);  // no web engine for them
  }
  EXPECT_TRUE(g_vAdvertError);
  // Once the pane has its view, the view refuses them the same way.
  form->WebBrowser1.Navigate(pages.Url(QStringLiteral("/ok")));
  ASSERT_NE(ViewOf(form->WebBrowser1), nullptr);
  EXPECT_EQ(NextEvent(events1), "complete " + pages.Url(QStringLiteral("/ok")));
  form->WebBrowser1.Navigate(QStringLiteral("file:///etc/passwd"));
  EXPECT_EQ(NextEvent(events1), "error 0 file:///etc/passwd");
  EXPECT_EQ(ViewOf(form->WebBrowser1)->url().toString(), pages.Url(QStringLiteral("/ok")));
}

TEST_F(WebPaneTest, AsRootThePaneSaysOnceThatItTurnsTheSandboxOff) {
  qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  std::unique_ptr<platform::WebPane> first, second;
  QStringList warnings;
  {
    const testsupport::LogCapture log;
    first = platform::MakeLibraryWebPane();
    second = platform::MakeLibraryWebPane();
    warnings = log.Texts(QtWarningMsg);
  }
  ASSERT_TRUE(first && second);
  const bool root = ::geteuid() == 0;
  EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), root);
  EXPECT_EQ(warnings.filter(QStringLiteral("sandbox")).size(), root ? 1 : 0)
      << warnings.join('\n').toStdString();
}

namespace {

const QString kPaneDebug = QStringLiteral("tableclient.platform.debug=true");

// The widget that takes the view's input.
QWidget* InputOf(QWebEngineView& view) { return view.focusProxy() ? view.focusProxy() : &view; }

// A press and release of the left button at a point of the page.
void ClickPage(QWebEngineView& view, QPoint at) {
  QWidget* input = InputOf(view);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, input->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input, &event);
  }
}

// A press and release of a key.
void PressKey(QWebEngineView& view, Qt::Key key, const QString& text) {
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(InputOf(view), &event);
  }
}

// The value of a script run in the page, once the page has answered.
QVariant Evaluate(QWebEngineView& view, const QString& script) {
  auto result = std::make_shared<std::optional<QVariant>>();
  view.page()->runJavaScript(script, [result](const QVariant& value) { *result = value; });
  testsupport::SpinUntil([&] { return result->has_value(); });
  return result->value_or(QVariant());
}

// Clicks into the page at a point until its count of clicks reaches the one
// given: a page drops input until its first picture is on the screen.
bool ClickUntilCounted(QWebEngineView& view, int clicks, QPoint at = {20, 20}) {
  return testsupport::SpinUntil([&] {
    ClickPage(view, at);
    return Evaluate(view, QStringLiteral("clicks")).toInt() >= clicks;
  });
}

// Watches the dialogs the web engine makes on a view: each one asked for,
// each one gone again, and each one that was shown on the screen.
class DialogWatch : public QObject {
 public:
  explicit DialogWatch(QWidget& view) { view.installEventFilter(this); }

  int asked = 0, gone = 0, shownOnScreen = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && m_dialogs.contains(watched)) {
      auto* dialog = static_cast<QWidget*>(watched);
      if (!dialog->testAttribute(Qt::WA_DontShowOnScreen)) ++shownOnScreen;
    } else if (event->type() == QEvent::ChildPolished || event->type() == QEvent::ChildRemoved) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (event->type() == QEvent::ChildRemoved) {
        gone += m_dialogs.remove(child) ? 1 : 0;
      } else if (qobject_cast<QDialog*>(child) && !m_dialogs.contains(child)) {
        m_dialogs.insert(child);
        ++asked;
        child->installEventFilter(this);
      }
    }
    return false;
  }

 private:
  QSet<QObject*> m_dialogs;
};

}  // namespace

TEST_F(WebPaneTest, APageThatAsksBeforeItIsLeftStillGivesWayToTheNextAddress) {
  // A browser asks the leave question only of a page the player has
  // clicked into; the banner pane navigates again at every hand.
  pages.pages[QStringLiteral("/ok/leave")] = R"(<html><body style="margin:0"><script>
    addEventListener('beforeunload', e => { e.preventDefault(); e.returnValue = 'stay'; });
    var clicks = 0;
    addEventListener('click', () => ++clicks);
  </script><div style="width:100vw;height:100vh"></div></body></html>)";
  pages.pages[QStringLiteral("/ok/next")] = pages.pages[QStringLiteral("/ok/leave")];
  const testsupport::LogCapture log(kPaneDebug);
  WebBrowser& banner = form->WebBrowser2;
  form->Show();
  banner.Move(100, 100, 200, 100);  // as a hand start places it under the shuffle picture
  banner.SetVisible(true);
  const QString leave = pages.Url(QStringLiteral("/ok/leave"));
  banner.Navigate(leave);
  ASSERT_EQ(NextEvent(events2), "complete " + leave);
  ASSERT_TRUE(ClickUntilCounted(*ViewOf(banner), 1));

  for (const QString& path : {QStringLiteral("/ok/leave"), QStringLiteral("/ok/next")}) {
    const QString next = pages.Url(path);
    banner.Navigate(next);
    ASSERT_EQ(NextEvent(events2), "complete " + next);
    ASSERT_TRUE(ClickUntilCounted(*ViewOf(banner), 1));
  }
  EXPECT_EQ(pages.requests.count(QStringLiteral("/ok/leave")), 2);
  EXPECT_TRUE(pages.requests.contains(QStringLiteral("/ok/next")));
  EXPECT_EQ(log.Count(QStringLiteral(
                "the advertisement page asked for the question before it is left; none is shown")),
            1);
  EXPECT_EQ(log.Count(QStringLiteral("the advertisement page asked for a confirmation; none is shown")), 0);
}

TEST_F(WebPaneTest, AColourFieldOpensNoChooserOverTheTable) {
  // Across the top, a colour field, its label and a button that opens the
  // field's chooser from a script; below them room for a neutral click.
  pages.pages[QStringLiteral("/ok/colour")] = R"page(<html><body style="margin:0">
    <input type="color" id="field" style="position:fixed;left:0;top:0;width:80px;height:50px">
    <label for="field" style="position:fixed;left:80px;top:0;width:80px;height:50px">colour</label>
    <button onclick="field.showPicker()" style="position:fixed;left:160px;top:0;width:80px;height:50px">pick</button>
    <script>
      var clicks = 0;
      addEventListener('click', () => ++clicks);
    </script></body></html>)page";
  const testsupport::LogCapture log(kPaneDebug);
  WebBrowser& advert = form->WebBrowser1;
  form->Show();
  advert.Move(0, 0, 240, 100);
  advert.SetVisible(true);
  const QString colour = pages.Url(QStringLiteral("/ok/colour"));
  advert.Navigate(colour);
  ASSERT_EQ(NextEvent(events1), "complete " + colour);
  QWebEngineView& view = *ViewOf(advert);
  DialogWatch dialogs(view);
  ASSERT_TRUE(ClickUntilCounted(view, 1, {120, 80}));

  const struct {
    const char* how;
    std::function<void()> ask;
  } cases[] = {
      {"a click on the field",
       [&] {
         ClickPage(view, {40, 25});
       }},
      {"a click on its label",
       [&] {
         ClickPage(view, {120, 25});
       }},
      {"the space key on the field",
       [&] {
         Evaluate(view, QStringLiteral("field.focus()"));
         PressKey(view, Qt::Key_Space, QStringLiteral(" "));
       }},
      {"a script's showPicker()",
       [&] {
         ClickPage(view, {200, 25});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const int before = dialogs.asked;
    c.ask();
    ASSERT_TRUE(testsupport::SpinUntil([&] { return dialogs.asked > before; }));
    EXPECT_EQ(dialogs.shownOnScreen, 0);
    // Cancelled without a move of the player's, and the table never waited for it.
    EXPECT_TRUE(testsupport::SpinUntil([&] { return dialogs.gone == dialogs.asked; }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_EQ(log.Count(QStringLiteral("the advertisement page asked for a colour chooser; none is shown")), 1);
}
