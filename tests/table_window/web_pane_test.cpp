// The web engine pane in the table window's advertisement box, against a
// local HTTP server: a page that loads, an HTTP error status, an address
// that cannot be reached and one that is no web address.
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>

#include "platform/qt_web_pane.h"
#include "shared/window_state.h"
#include "support/main_form_test.h"
#include "support/spin.h"
#include "table_window/table_layout.h"

using namespace table_window;
using namespace shared;

namespace {

// Serves "/ok" with status 200 and everything else with 404.
class LocalWebServer {
 public:
  LocalWebServer() {
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = m_server.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
          const QByteArray request = socket->readAll();
          const bool ok = request.startsWith("GET /ok ");
          const QByteArray body = "<html><body>advert</body></html>";
          socket->write((ok ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                        QByteArray("Content-Type: text/html\r\nConnection: close\r\nContent-Length: ") +
                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
          socket->disconnectFromHost();
        });
    });
  }
  QString Url(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
  }

 private:
  QTcpServer m_server;
};

class WebPaneTest : public testsupport::MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    AtScale(1.0f);
    LayoutTableControls();
    LayoutCardAndInfoControls();
    for (WebBrowser* pane : {&form->WebBrowser1, &form->WebBrowser2}) {
      pane->SetPane(platform::MakeQtWebPane());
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
  static constexpr int kFirstLoadLimitMs = 60000;  // the web engine's first start

  LocalWebServer server;
  QStringList events1, events2;
};

}  // namespace

TEST_F(WebPaneTest, PagesThatLoadShowTheirPaneAndFailuresHideItForGood) {
  const QString ok = server.Url("/ok");
  form->WebBrowser1.Navigate(ok);
  EXPECT_EQ(NextEvent(events1), "complete " + ok);
  EXPECT_TRUE(form->WebBrowser1.Visible());
  EXPECT_DOUBLE_EQ(form->WebBrowser1.Left(), form->Bird.Left());
  auto* view = qobject_cast<QWebEngineView*>(form->WebBrowser1.Pane().Widget());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);

  const QString missing = server.Url("/missing.gamead");
  form->WebBrowser2.Navigate(missing);
  EXPECT_EQ(NextEvent(events2), "error 404 " + missing);
  EXPECT_FALSE(form->WebBrowser2.Visible());
  EXPECT_TRUE(g_bShuffleAdFailed);
  form->WebBrowser2.Navigate(ok);
  EXPECT_EQ(NextEvent(events2), "complete " + ok);
  EXPECT_FALSE(form->WebBrowser2.Visible());

  const QString closed = QStringLiteral("http://127.0.0.1:9/");  // nothing listens there
  form->WebBrowser1.Navigate(closed);
  EXPECT_EQ(NextEvent(events1).left(8), "error 0 ");
  EXPECT_FALSE(form->WebBrowser1.Visible());
  EXPECT_TRUE(g_vAdvertError);
}

TEST_F(WebPaneTest, OnlyWebAddressesAreNavigated) {
  for (const char* address :
       {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/", "not an address"}) {
    SCOPED_TRACE(address);
    form->WebBrowser1.Navigate(QString::fromLatin1(address));
    EXPECT_EQ(NextEvent(events1), QStringLiteral("error 0 ") + address);
    auto* view = qobject_cast<QWebEngineView*>(form->WebBrowser1.Pane().Widget());
    EXPECT_TRUE(view->url().isEmpty());
  }
  EXPECT_TRUE(g_vAdvertError);
}
