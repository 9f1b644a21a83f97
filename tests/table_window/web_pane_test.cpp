// The web engine pane in the table window's advertisement panes, made from
// the web pane library at the first web address, against a local web
// server: a page that loads, an HTTP error status, an address that cannot be
// reached and one that is no web address.
#include <QLoggingCategory>
#include <QWebEngineView>

#include "platform/web_pane_library.h"
#include "shared/window_state.h"
#include "support/main_form_test.h"
#include "support/page_server.h"
#include "support/spin.h"
#include "table_window/table_layout.h"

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

namespace {
QStringList g_warnings;
void KeepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) g_warnings << text;
}
}  // namespace

TEST_F(WebPaneTest, AsRootThePaneSaysOnceThatItTurnsTheSandboxOff) {
  qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  g_warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(KeepWarnings);
  auto first = platform::MakeLibraryWebPane();
  auto second = platform::MakeLibraryWebPane();
  qInstallMessageHandler(previous);
  ASSERT_TRUE(first && second);
  const bool root = ::geteuid() == 0;
  EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), root);
  EXPECT_EQ(g_warnings.filter(QStringLiteral("sandbox")).size(), root ? 1 : 0)
      << g_warnings.join('\n').toStdString();
}
