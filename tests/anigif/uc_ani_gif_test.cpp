/*
 * Drives the ucAniGIF control with a fake frame timer, so the tests choose each frame step instead
 * of waiting on real time. Pictures come from hand-built GIF bytes, temporary files or a loopback
 * HTTP responder. Tests then check the control's size, scale, drawn pixels, play state and raised
 * events. Decoding past the first frame is deferred to the first timer firing, and several tests
 * hinge on what a change does while that decoding still waits.
 */
#include "anigif/uc_ani_gif.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "anigif/fake_frame_timer.h"
#include "anigif/gif_builder.h"
#include "anigif/qt_bytes.h"
#include "anigif/remote_gif_download.h"
#include "platform/control_array.h"
#include "shared/run_time_error.h"
#include "support/named_pipe.h"
#include "support/spin.h"

namespace anigif {
namespace {

using test::Bytes;
using test::Q;
using testsupport::SpinUntil;

// n frames of w x h, frame k filled with index k; index 1 red, 2 blue, 3 green.
Bytes Frames(int n, int w, int h) {
  std::vector<uint32_t> table = {0x000000, 0xFF0000, 0x0000FF, 0x00FF00};
  test::GifBuilder b;
  b.Screen(w, h).GlobalTable(table);
  for (int k = 1; k <= n; ++k) {
    test::TestFrame f;
    f.width = w;
    f.height = h;
    // size_t(w) * h is the pixel count: frame k is filled with index k, so each frame has a single
    // colour.
    f.pixels.assign(size_t(w) * h, static_cast<uint8_t>(k));
    f.graphicControl = true;
    b.Frame(f);
  }
  return b.Trailer().Build();
}

class UcAniGifTest : public testing::Test {
 protected:
  // The raw timer pointer is taken before ownership moves into the control, so tests can read and
  // disarm the timer the control holds.
  UcAniGifTest() {
    auto fake = std::make_unique<test::FakeFrameTimer>();
    timer = fake.get();
    window.resize(400, 400);
    gif = new ucAniGIF(&window, std::move(fake));
    gif->Move(0, 0, 300, 300);
  }
  // Stands for one firing of a one-shot timer: the timer must be armed, is disarmed, and then the
  // handler runs. A Tick with no armed timer fails the test.
  void Tick() {
    ASSERT_TRUE(timer->active);
    timer->active = false;
    gif->FrameTimer_Timer();
  }
  // Renders the control off screen, so coordinates are in control pixels after scaling and
  // mirroring.
  QRgb PixelAt(int x, int y) { return gif->grab().toImage().pixel(x, y); }

  QWidget window;
  test::FakeFrameTimer* timer;
  ucAniGIF* gif;
};

// The picture is 100 x 50. Stretch 1 in 300 x 300 fits the width: 300 x 150 at scale 3. Stretch 3
// shows it at 100 x 50, or halves it to 50 x 25 in a 50-wide control. Stretch 2 fills 300 x 300 at
// 3 and 6. Stretch 4 takes the picture's size. Stretch 0 leaves the control as it is.
TEST_F(UcAniGifTest, FitsTheControlToThePictureByStretchMode) {
  const struct {
    int stretch, controlW, controlH, wantW, wantH;
    float scaleX, scaleY;
  } cases[] = {
      {1, 300, 300, 300, 150, 3, 3}, {3, 300, 300, 100, 50, 1, 1}, {3, 50, 300, 50, 25, 0.5f, 0.5f},
      {2, 300, 300, 300, 300, 3, 6}, {4, 30, 30, 100, 50, 1, 1},   {0, 300, 300, 300, 300, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Stretch " << c.stretch << " in " << c.controlW << "x" << c.controlH);
    // Clears the previous case's picture so each load fits from the size just set.
    gif->SetAnimatedGIF({});
    gif->SetStretch(c.stretch);
    gif->Move(10, 20, c.controlW, c.controlH);
    ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(1, 100, 50))));
    EXPECT_EQ(gif->Width(), c.wantW);
    EXPECT_EQ(gif->Height(), c.wantH);
    // Fitting changes only the size; the left edge stays where Move put it.
    EXPECT_EQ(gif->Left(), 10);
    EXPECT_FLOAT_EQ(gif->ScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(gif->ScaleY(), c.scaleY);
  }
  // Clip mode fits at the next resize: the control shrinks to the picture.
  gif->SetWidth(60);
  gif->SetHeight(60);
  EXPECT_EQ(gif->Width(), 60);
  EXPECT_EQ(gif->Height(), 50);
}

// Index 1 is red and index 2 is blue. Stretched to 300 x 300, x = 30 falls in the left half and x
// = 270 in the right. Mirroring swaps the halves.
TEST_F(UcAniGifTest, DrawsTheComposedFrameScaled) {
  test::TestFrame f;
  f.width = 2;
  f.height = 1;
  f.pixels = {1, 2};
  const Bytes twoPixels = test::GifBuilder()
                              .Screen(2, 1)
                              .GlobalTable({0x000000, 0xFF0000, 0x0000FF, 0x00FF00})
                              .Frame(f)
                              .Trailer()
                              .Build();
  gif->SetStretch(2);
  ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(twoPixels)));
  EXPECT_EQ(PixelAt(30, 150), qRgb(255, 0, 0));
  EXPECT_EQ(PixelAt(270, 150), qRgb(0, 0, 255));
  gif->SetMirrored(1);
  EXPECT_EQ(PixelAt(30, 150), qRgb(0, 0, 255));
}

TEST_F(UcAniGifTest, AStillPictureStaysOnShowWhenStretchChanges) {
  ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(1, 100, 50))));
  EXPECT_EQ(gif->Action(), kStopped);
  gif->SetStretch(4);
  EXPECT_EQ(gif->FrameCount(), 1);
  EXPECT_EQ(gif->Width(), 100);
  // (99, 49) is the last pixel of the 100 x 50 picture, still drawn after the stretch change.
  EXPECT_EQ(PixelAt(99, 49), qRgb(255, 0, 0));
  // A paused picture stays paused, a playing one plays on.
  ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(3, 10, 10))));
  // With three frames, the first Tick runs the deferred decoding before the pause.
  Tick();  // the deferred decoding
  gif->SetAction(kActionPause);
  gif->SetStretch(2);
  EXPECT_EQ(gif->Action(), kPaused);
  gif->SetAction(kActionPlay);
  gif->SetStretch(1);
  EXPECT_EQ(gif->Action(), kPlaying);
  EXPECT_TRUE(timer->active);
}

TEST_F(UcAniGifTest, ChangingStretchOrMirroredWhileDecodingWaitsKeepsAStillPictureStill) {
  // Until the deferred decoding runs, the play state reads playing; a change
  // finishes the decoding first and comes back to what that leads to.
  const struct {
    const char* name;
    std::function<void(ucAniGIF&)> change;
  } changes[] = {{"Stretch", [](ucAniGIF& g) { g.SetStretch(2); }},
                 {"Mirrored", [](ucAniGIF& g) { g.SetMirrored(1); }}};
  // Runs each change against DelayAnimation 1 to 3. Only mode 1 ends up playing with the timer
  // armed.
  for (const auto& c : changes) {
    for (int mode = 1; mode <= 3; ++mode) {
      SCOPED_TRACE(testing::Message() << c.name << ", DelayAnimation " << mode);
      // Resets stretch, mirroring and picture each round so the previous change does not carry
      // over.
      gif->SetAnimatedGIF({});
      gif->SetStretch(1);
      gif->SetMirrored(0);
      gif->SetDelayAnimation(mode);
      ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(3, 10, 10))));
      ASSERT_TRUE(gif->Engine().DecodePending());
      c.change(*gif);
      EXPECT_FALSE(gif->Engine().DecodePending());
      EXPECT_EQ(gif->Engine().CurFrame(), 1);
      const bool plays = mode == 1;
      EXPECT_EQ(gif->Action(), plays ? kPlaying : kStopped);
      EXPECT_EQ(timer->active, plays);
    }
  }
}

TEST_F(UcAniGifTest, AFileThatCannotBeReadEmptiesTheControl) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.gif");
  QFile out(good);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // Frames(4, ...) gives four one-colour frames, so FrameCount below is 4.
  out.write(Q(Frames(4, 8, 8)));
  out.close();
  ASSERT_TRUE(gif->LoadAnimatedGIF_File(good));
  EXPECT_EQ(gif->FrameCount(), 4);
  // While frames 2..4 still wait, the old bytes are held; a missing file must
  // not bring that picture back as a success.
  ASSERT_TRUE(gif->Engine().HoldsGifBytes());
  EXPECT_FALSE(gif->LoadAnimatedGIF_File(dir.filePath("missing.gif")));
  EXPECT_EQ(gif->FrameCount(), 0);
  EXPECT_FALSE(timer->active);
  // A folder path must fail the same way a missing file does.
  EXPECT_FALSE(gif->LoadAnimatedGIF_File(dir.path()));  // a folder
  const QString pipe = dir.filePath("pipe.gif");        // whose other end no one opens
  ASSERT_TRUE(testsupport::MakeNamedPipe(pipe.toStdString()));
  bool loaded = true;
  // A plain open of a pipe with no writer would block. The helper fails the test if the load waits
  // on it.
  EXPECT_TRUE(testsupport::ReturnsWithoutWaitingOn({pipe.toStdString()},
                                                   [&] { loaded = gif->LoadAnimatedGIF_File(pipe); }));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(gif->FrameCount(), 0);
  // Six bytes of signature alone is not a picture. After the failures, LoopsRemaining reads -1.
  EXPECT_FALSE(gif->LoadAnimatedGIF_Array(QByteArray("GIF89a")));
  EXPECT_EQ(gif->LoopsRemaining(), -1);
}

TEST_F(UcAniGifTest, AnimatedGifGivesTheFrameOnShowAndNoneClears) {
  ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(3, 6, 4))));
  Tick();
  Tick();
  // After two Ticks, frame 2 (blue) is on show. AnimatedGIF gives that frame, which another
  // control then shows as a one-frame picture.
  const QByteArray frame2 = gif->AnimatedGIF();
  ASSERT_FALSE(frame2.isEmpty());
  ucAniGIF other(&window, std::make_unique<test::FakeFrameTimer>());
  other.Move(0, 0, 6, 4);  // setting the picture does not fit the control
  other.SetAnimatedGIF(frame2);
  EXPECT_EQ(other.FrameCount(), 1);
  EXPECT_EQ(other.grab().toImage().pixel(5, 3), qRgb(0, 0, 255));
  gif->SetAnimatedGIF({});
  EXPECT_EQ(gif->FrameCount(), 0);
  EXPECT_TRUE(gif->AnimatedGIF().isEmpty());
  gif->SetAnimatedGIF({});  // none on an empty control: still empty, no fault
  EXPECT_EQ(gif->Action(), kStopped);
}

TEST_F(UcAniGifTest, RaisesItsEventsFromTheClockAndThePaint) {
  std::vector<int> reported;
  int ended = 0;
  gif->reportOver = [&](int frame) { reported.push_back(frame); };
  gif->LoopsEnded = [&] { ++ended; };
  // Painting with nothing ever loaded still reports frame 0.
  gif->grab();  // nothing ever loaded: 0 = 0
  EXPECT_EQ(reported, std::vector<int>{0});
  ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(2, 4, 4))));
  // With one loop of two frames, the third Tick ends the loops: LoopsEnded fires once and the
  // picture is cleared.
  gif->Setloops(1);
  Tick();
  Tick();
  gif->grab();
  EXPECT_EQ(reported.back(), 2);
  Tick();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(gif->FrameCount(), 0);
  reported.clear();
  gif->grab();  // blank: no frame, no report
  EXPECT_TRUE(reported.empty());
}

TEST_F(UcAniGifTest, AFailingHandlerNeverUnwindsThroughTheTimer) {
  ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(2, 4, 4))));
  gif->Setloops(1);
  // The handler raises on the third Tick. The timer path must absorb it and still clear the
  // control.
  gif->LoopsEnded = [] { shared::Raise(shared::ErrorNumber::InvalidCall, "handler"); };
  Tick();
  Tick();
  EXPECT_NO_THROW(Tick());
  EXPECT_EQ(gif->FrameCount(), 0);
}

TEST_F(UcAniGifTest, HidingPausesAndShowingPlays) {
  window.show();
  ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(3, 4, 4))));
  ASSERT_TRUE(gif->Engine().DecodePending());
  // Hiding first finishes the pending decoding and then pauses; showing plays again only what
  // hiding paused.
  gif->SetVisible(false);
  EXPECT_EQ(gif->Action(), kPaused);
  EXPECT_FALSE(gif->Engine().DecodePending());  // finished before pausing
  gif->SetVisible(true);
  EXPECT_EQ(gif->Action(), kPlaying);
  gif->SetAction(kActionStop);
  gif->SetVisible(false);
  gif->SetVisible(true);
  EXPECT_EQ(gif->Action(), kStopped);  // blank stays blank
}

TEST_F(UcAniGifTest, PassesMouseEventsFromEveryPoint) {
  std::vector<int> buttons;
  gif->MouseDown = [&](int button, int, double x, double y) {
    buttons.push_back(button);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 7);
  };
  ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(1, 100, 50))));
  // A right-button press at (5, 7) must reach MouseDown with the platform button code and the same
  // coordinates.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 7), QPointF(5, 7), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QApplication::sendEvent(gif, &press);
  EXPECT_EQ(buttons, std::vector<int>{platform::vbRightButton});
}

TEST_F(UcAniGifTest, ANewArrayElementCopiesTheSettingsButNotThePicture) {
  platform::ControlArray<ucAniGIF> waring;
  waring.Adopt(gif);
  gif->SetStretch(3);
  gif->SetMinFrameDelay(80);
  gif->SetDelayAnimation(0);
  ASSERT_TRUE(gif->LoadAnimatedGIF_Array(Q(Frames(2, 4, 4))));
  // Load(1) makes a new member that copies stretch, delay and animation settings. It starts hidden
  // and with no frames.
  ucAniGIF& copy = waring.Load(1);
  EXPECT_EQ(copy.Index(), 1);
  EXPECT_FALSE(copy.Visible());
  EXPECT_EQ(copy.Stretch(), 3);
  EXPECT_EQ(copy.MinFrameDelay(), 80);
  EXPECT_EQ(copy.DelayAnimation(), 0);
  EXPECT_EQ(copy.FrameCount(), 0);
}

// A one-shot HTTP responder on the loopback address.
class HttpResponder {
 public:
  // listen picks a free loopback port. The reply is written once a read contains the blank line
  // that ends the request headers, and the connection is then closed.
  explicit HttpResponder(QByteArray response) : m_response(std::move(response)) {
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
      QTcpSocket* s = m_server.nextPendingConnection();
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        if (!s->readAll().contains("\r\n\r\n")) return;
        s->write(m_response);
        s->disconnectFromHost();
      });
    });
  }
  // Builds the address from the port that listen chose.
  QString Url() const { return QString("http://127.0.0.1:%1/x.gif").arg(m_server.serverPort()); }

 private:
  QTcpServer m_server;
  QByteArray m_response;
};

// A complete answer with the given body.
QByteArray HttpOk(const QByteArray& body) {
  // Content-Length is taken from the body, so the client reads exactly that many bytes.
  // Connection: close ends the exchange.
  return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

TEST_F(UcAniGifTest, LoadsRemotePicturesAndReportsFailures) {
  int failures = 0;
  std::vector<std::pair<double, double>> completes;
  bool cancel = false;
  gif->RemoteLoadFailure = [&] { ++failures; };
  gif->RemoteLoadComplete = [&](double w, double h, bool& c) {
    completes.push_back({w, h});
    c = cancel;
  };
  Bytes gifBytes = Frames(3, 12, 9);
  // Byte 6 is the low byte of the screen width. Setting it to 40 shows that the reported 40 x 9
  // comes from the header and not from the 12-wide frames.
  gifBytes[6] = 40;  // screen width in the header, reported as it is
  HttpResponder animation(HttpOk(Q(gifBytes)));
  gif->LoadAnimatedGIF_Remote(animation.Url());
  ASSERT_TRUE(SpinUntil([&] { return !completes.empty(); }));
  EXPECT_EQ(completes[0], std::make_pair(40.0, 9.0));
  EXPECT_EQ(gif->FrameCount(), 3);

  // Rejected by the handler: the picture on show (decoding pending) is untouched.
  cancel = true;
  // The decoding is still pending, so the rejected load must also leave the held bytes in place
  // for the Tick below.
  ASSERT_TRUE(gif->Engine().DecodePending());
  HttpResponder still(HttpOk(Q(Frames(1, 5, 5))));
  gif->LoadAnimatedGIF_Remote(still.Url());
  ASSERT_TRUE(SpinUntil([&] { return completes.size() == 2; }));
  EXPECT_EQ(gif->FrameCount(), 3);
  Tick();
  EXPECT_TRUE(gif->Engine().Strip().Row(0)[24] == 3);  // frame 3 decoded from the held bytes

  // The first 20 bytes of a valid GIF serve as a body that looks right but comes with a 404 or
  // with a length far over the cap.
  const QByteArray header = Q(Frames(1, 1, 1)).left(20);
  HttpResponder tooShort(HttpOk(Q(Frames(1, 1, 1)).left(14)));
  HttpResponder png(HttpOk("\x89PNG\r\n\x1a\n0123456789"));
  HttpResponder notFound("HTTP/1.1 404 Not Found\r\nContent-Length: 20\r\nConnection: close\r\n\r\n" +
                         header);
  HttpResponder tooBig("HTTP/1.1 200 OK\r\nContent-Length: 900000000\r\nConnection: close\r\n\r\n" + header);
  // Each broken answer must raise exactly one failure and never a completion; 565 checks that
  // completes stays at two.
  for (const HttpResponder* server : {&tooShort, &png, &notFound, &tooBig}) {
    const int before = failures;
    gif->LoadAnimatedGIF_Remote(server->Url());
    ASSERT_TRUE(SpinUntil([&] { return failures == before + 1; }));
  }
  EXPECT_EQ(completes.size(), 2u);
}

TEST_F(UcAniGifTest, RemoteLoadsTakeOnlyWebAddresses) {
  // The address may come from a server: a local file (however it is written),
  // a resource of the program or any other scheme fails at once, as a request
  // that cannot be made does, and nothing is read.
  QTemporaryDir dir;
  const QString local = dir.filePath("local.gif");
  QFile out(local);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(Q(Frames(2, 4, 4)));
  out.close();
  int failures = 0, completes = 0;
  gif->RemoteLoadFailure = [&] { ++failures; };
  gif->RemoteLoadComplete = [&](double, double, bool&) { ++completes; };
  const QString addresses[] = {QUrl::fromLocalFile(local).toString(), local, "qrc:/gif/198.gif",
                               "ftp://127.0.0.1/x.gif", "data:image/gif;base64,R0lGODlhAQABAAAAACw="};
  for (const QString& address : addresses) {
    SCOPED_TRACE(address.toStdString());
    const int before = failures;
    gif->LoadAnimatedGIF_Remote(address);
    EXPECT_EQ(failures, before + 1);
    RemoteGifDownload download;
    // RemoteGifDownload itself refuses each address, so no request is ever running.
    EXPECT_FALSE(download.Start(QUrl::fromUserInput(address), kMaxGifBytes));
    EXPECT_FALSE(download.Running());
  }
  // A web server that sends the download on to a local file fails the same way.
  HttpResponder redirect("HTTP/1.1 302 Found\r\nLocation: " + QUrl::fromLocalFile(local).toEncoded() +
                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  const int before = failures;
  gif->LoadAnimatedGIF_Remote(redirect.Url());
  ASSERT_TRUE(SpinUntil([&] { return failures == before + 1; }));
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(gif->FrameCount(), 0);
}

TEST(RemoteGifDownload, CancelsADownloadOverItsCap) {
  const QByteArray body(300, 'x');
  HttpResponder server("HTTP/1.1 200 OK\r\nContent-Length: 300\r\nConnection: close\r\n\r\n" + body);
  RemoteGifDownload download;
  int failed = 0;
  QByteArray got;
  download.Failed = [&] { ++failed; };
  download.Completed = [&](const QByteArray& data) { got = data; };
  // The 300-byte body is one over a cap of 299, so it fails. With a cap of 300 the same body
  // completes, so a body exactly at the cap is taken.
  ASSERT_TRUE(download.Start(QUrl(server.Url()), 299));
  ASSERT_TRUE(SpinUntil([&] { return failed == 1; }));
  EXPECT_FALSE(download.Running());
  ASSERT_TRUE(download.Start(QUrl(server.Url()), 300));
  ASSERT_TRUE(SpinUntil([&] { return !got.isEmpty(); }));
  EXPECT_EQ(got, body);
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace anigif
