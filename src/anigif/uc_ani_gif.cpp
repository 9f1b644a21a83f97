/*
 * Wires the Playback engine into a windowless Qt control. Timer expiries and show and hide events
 * drive the engine, its repaint event schedules update(), and paintEvent scales the engine's
 * premultiplied canvas into the widget. Every load path (bytes, file, download) ends in LoadBytes,
 * which loads the engine, recomputes the scales and, in the fitting Stretch modes, resizes the
 * control. A Stretch change pauses the engine around the resize and then resumes it.
 */
#include "anigif/uc_ani_gif.h"

#include <QCursor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QShowEvent>

#include "anigif/core/compute_scale.h"
#include "anigif/qt_frame_timer.h"
#include "anigif/remote_gif_download.h"
#include "platform/guard.h"
#include "platform/qt_regular_file.h"

namespace anigif {

namespace {

std::vector<uint8_t> ToVector(const QByteArray& bytes) {
  return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                              reinterpret_cast<const uint8_t*>(bytes.constData()) + bytes.size());
}

// Maps pointer numbers to Qt shapes; 4 and unknown numbers give the arrow, and 0 and 99 are
// handled by SetMousePointer.
Qt::CursorShape CursorOf(int pointer) {
  switch (pointer) {
    case 1:
      return Qt::ArrowCursor;
    case 2:
      return Qt::CrossCursor;
    case 3:
      return Qt::IBeamCursor;
    case 5:
    case 15:
      return Qt::SizeAllCursor;
    case 6:
      return Qt::SizeBDiagCursor;
    case 7:
      return Qt::SizeVerCursor;
    case 8:
      return Qt::SizeFDiagCursor;
    case 9:
      return Qt::SizeHorCursor;
    case 10:
      return Qt::UpArrowCursor;
    case 11:
      return Qt::WaitCursor;
    case 12:
      return Qt::ForbiddenCursor;
    case 13:
      return Qt::BusyCursor;
    case 14:
      return Qt::WhatsThisCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

// Each expiry goes through FrameTimer_Timer, so the real timer and an injected one take the same
// path.
ucAniGIF::ucAniGIF(QWidget* parent)
    : ucAniGIF(parent, std::make_unique<QtFrameTimer>([this] { FrameTimer_Timer(); })) {}

// m_timer is declared before m_playback, so it exists when Playback binds its reference to it.
ucAniGIF::ucAniGIF(QWidget* parent, std::unique_ptr<FrameTimer> timer)
    : platform::Control(parent, platform::Layer::Windowless),
      m_timer(std::move(timer)),
      m_playback(*m_timer) {
  // Its mouse events give the container's position units, which are pixels
  // for every container here.
  SetMouseEventUnit(platform::MouseUnit::ContainerPixels);
  // update() defers the repaint, so several changes in one pass paint once.
  m_playback.events.repaint = [this] { update(); };
  m_playback.events.loopsEnded = [this] {
    if (LoopsEnded) LoopsEnded();
  };
}

ucAniGIF::~ucAniGIF() {
  // The events are cleared first, so the reset raises no repaint or LoopsEnded into a control
  // being destroyed.
  m_playback.events = {};
  m_playback.ResetAnimation();
}

void ucAniGIF::FrameTimer_Timer() {
  platform::RunGuarded("ucAniGIF timer", [this] { m_playback.OnTimer(); });
}

bool ucAniGIF::LoadBytes(std::vector<uint8_t> bytes, bool fit) {
  // A failed load leaves the control empty; scales and size stay as they were.
  if (m_playback.LoadGifData(std::move(bytes)) == 0) return false;
  ComputeScales();
  // Only these three modes resize the control to the picture; the others keep the control's size
  // with new scales.
  if (fit && (m_stretch == kStretchFit || m_stretch == kStretchShrink || m_stretch == kStretchAutoSize))
    FitToPicture();
  return true;
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& bytes) { return LoadBytes(ToVector(bytes), true); }

bool ucAniGIF::LoadAnimatedGIF_Array(std::span<const uint8_t> bytes) {
  return LoadBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), true);
}

bool ucAniGIF::LoadAnimatedGIF_File(const QString& fileName) {
  QFile file(fileName);
  QByteArray bytes;
  bool read = false;
  // The size is checked before reading, and reading one byte past the cap shows a file that grew
  // meanwhile as too large.
  if (platform::OpenRegularFileForReading(file) && file.size() <= kMaxGifBytes) {
    bytes = file.read(kMaxGifBytes + 1);
    read = file.error() == QFileDevice::NoError && bytes.size() <= kMaxGifBytes;
  }
  // A file that cannot be read empties the control; it never brings back
  // bytes an earlier load still held.
  if (!read) bytes.clear();
  return LoadBytes(ToVector(bytes), true);
}

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& remotePath) {
  if (remotePath.isEmpty()) return;
  // The downloader is made on first use and parented to the control.
  if (!m_download) {
    m_download = new RemoteGifDownload(this);
    m_download->Completed = [this](const QByteArray& data) { OnDownloaded(data); };
    m_download->Failed = [this] { RaiseRemoteLoadFailure(); };
  }
  // Start refuses any address that is not http or https, and the failure is then raised at once.
  if (!m_download->Start(QUrl::fromUserInput(remotePath), kMaxGifBytes)) RaiseRemoteLoadFailure();
}

void ucAniGIF::RaiseRemoteLoadFailure() {
  if (RemoteLoadFailure) RemoteLoadFailure();
}

// Header bytes: 0..5 signature, 6..7 screen width, 8..9 screen height.
void ucAniGIF::OnDownloaded(const QByteArray& data) {
  constexpr qsizetype kShortestGif = 15;
  if (data.size() < kShortestGif) return RaiseRemoteLoadFailure();
  // The signature comparison ignores case.
  const QByteArray signature = data.left(6).toLower();
  if (signature != "gif89a" && signature != "gif87a") return RaiseRemoteLoadFailure();
  const auto* b = reinterpret_cast<const uint8_t*>(data.constData());
  bool cancel = false;
  // Width and height are little-endian 16-bit values: bytes 0x40 0x01 give 320.
  if (RemoteLoadComplete) RemoteLoadComplete(b[6] | (b[7] << 8), b[8] | (b[9] << 8), cancel);
  // The header is checked on the download itself, so a rejected download
  // leaves the picture on show, and a decoding still pending, untouched.
  if (!cancel) LoadBytes(ToVector(data), true);
}

void ucAniGIF::SetAnimatedGIF(const QByteArray& gif) {
  // No fit here, so the control keeps its size; update repaints even when the load fails.
  LoadBytes(ToVector(gif), false);
  update();
}

QByteArray ucAniGIF::AnimatedGIF() const {
  const std::vector<uint8_t> gif = m_playback.EncodeCurrentFrame();
  return QByteArray(reinterpret_cast<const char*>(gif.data()), static_cast<qsizetype>(gif.size()));
}

void ucAniGIF::SetStretch(int mode) {
  // Out-of-range and unchanged modes are ignored.
  if (mode < kStretchClip || mode > kStretchAutoSize || mode == m_stretch) return;
  // With nothing on show there is no clock to pause; the mode is stored for the next load.
  if (m_playback.CurFrame() == 0) {
    m_stretch = mode;
    update();
    return;
  }
  const int was = m_playback.PauseForChange();
  m_stretch = mode;
  FitToPicture();
  // A playing picture plays on; a paused one stays paused and a still one
  // stays still, repainted at the new size.
  m_playback.ResumeAfterChange(was);
}

void ucAniGIF::SetMouseIcon(const QPixmap& icon) {
  m_mouseIcon = icon;
  // Clearing the icon drops the pointer to the default, so 99 never points at a null icon.
  if (icon.isNull()) m_mousePointer = 0;
  SetMousePointer(m_mousePointer);
}

void ucAniGIF::SetMousePointer(int pointer) {
  if (pointer < INT16_MIN || pointer > INT16_MAX) return;  // the 16-bit store fails: skipped
  m_mousePointer = pointer;
  // 99 shows the MouseIcon, or the default cursor when there is none.
  if (m_mousePointer == 0)
    unsetCursor();
  else if (m_mousePointer == 99)
    m_mouseIcon.isNull() ? unsetCursor() : setCursor(QCursor(m_mouseIcon));
  else
    setCursor(CursorOf(m_mousePointer));
}

// repaint() paints at once, unlike update().
void ucAniGIF::Refresh() { repaint(); }

void ucAniGIF::ComputeScales() {
  if (m_playback.CurFrame() == 0) return;
  const ScaledSize s = ComputeScale(m_stretch, RoundToInt(Width()), RoundToInt(Height()),
                                    m_playback.ImageWidth(), m_playback.ImageHeight());
  m_scaleX = s.scaleX;
  m_scaleY = s.scaleY;
}

// Mode 0 shrinks the control to a smaller picture, 1 and 3 to the fitted
// picture, 2 keeps its size, 4 takes the picture's size.
void ucAniGIF::FitToPicture() {
  // Move triggers OnResized, which calls back here; m_fitting stops that second fit.
  if (m_playback.CurFrame() == 0 || m_fitting) return;
  const ScaledSize s = ComputeScale(m_stretch, RoundToInt(Width()), RoundToInt(Height()),
                                    m_playback.ImageWidth(), m_playback.ImageHeight());
  m_scaleX = s.scaleX;
  m_scaleY = s.scaleY;
  m_fitting = true;
  Move(Left(), Top(), s.width, s.height);
  m_fitting = false;
  update();
}

void ucAniGIF::OnResized() {
  platform::RunGuarded("ucAniGIF resize", [this] { FitToPicture(); });
}

void ucAniGIF::paintEvent(QPaintEvent*) {
  platform::RunGuarded("ucAniGIF paint", [this] {
    const Compositor& canvas = m_playback.Canvas();
    if (m_playback.CurFrame() != 0 && canvas.Exists()) {
      // The drawn size is the scale times the canvas: scale 2 and width 100 give 200.
      const int w = RoundToInt(static_cast<double>(m_scaleX) * canvas.Width());
      const int h = RoundToInt(static_cast<double>(m_scaleY) * canvas.Height());
      if (w >= 1 && h >= 1) {
        // The QImage wraps the canvas pixels without copying; rows are Width() * 4 bytes apart.
        const QImage image(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                           canvas.Width() * 4, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(this);
        // Smoothing only when the picture is scaled keeps a 1:1 picture pixel-exact.
        if (m_scaleX != 1 || m_scaleY != 1) painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, w, h), image);
      }
    }
    // This fires on every paint where the frame on show equals the parsed count, including 0 == 0
    // before any load.
    if (m_playback.CurFrame() == m_playback.ParsedFrames() && reportOver) reportOver(m_playback.CurFrame());
  });
}

// Only shows and hides of the control or its containers count; the window
// system's own (a window minimised or restored) do not.
void ucAniGIF::showEvent(QShowEvent* event) {
  Control::showEvent(event);
  if (event->spontaneous()) return;
  // Mode 1 starts the frame clock when the control is shown.
  platform::RunGuarded("ucAniGIF show", [this] { m_playback.StartStopTimer(1); });
}

void ucAniGIF::hideEvent(QHideEvent* event) {
  Control::hideEvent(event);
  if (event->spontaneous()) return;
  // Hiding pauses, so a hidden control runs no frame clock.
  platform::RunGuarded("ucAniGIF hide", [this] { m_playback.SetAction(kActionPause); });
}

void ucAniGIF::CopyFrom(const platform::Control& other) {
  Control::CopyFrom(other);
  // For a source of another type only the base Control part is copied.
  const auto* source = dynamic_cast<const ucAniGIF*>(&other);
  if (!source) return;
  // Stretch is stored directly, with no pause and no fit.
  m_stretch = source->m_stretch;
  SetMinFrameDelay(source->MinFrameDelay());
  SetDelayAnimation(source->DelayAnimation());
  SetMirrored(source->Mirrored());
  Setloops(source->loops());
  m_mouseIcon = source->m_mouseIcon;
  SetMousePointer(source->m_mousePointer);
}

}  // namespace anigif
