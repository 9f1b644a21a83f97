// Animated pictures of the table: the turn clock, the low-card alarm lamps and
// the settlement's special-hand animations.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "assets/paint/cards.h"
#include "assets/paint/painter.h"

namespace paint {

namespace {

// The turn clock: an alarm clock whose bells shake and whose red marker runs
// round the rim, one eighth a frame; the seconds label stands on its face.
Frames PaintClock(const assets::PictureEntry& e) {
  Frames frames;
  const qreal s = e.size.width() / 62.0;
  for (int f = 0; f < e.frames; ++f) {
    QImage img = Canvas(e);
    QPainter p(&img);
    Begin(p);
    p.scale(s, e.size.height() / 58.0);
    const QPointF c(38, 36.5);
    const qreal r = 20.5;
    // shake is -1 on even frames and +1 on odd ones, so the bells and the hammer tip flip between
    // two poses from frame to frame.
    const qreal shake = (f % 2 ? 1.0 : -1.0);
    // Bells and hammer.
    for (int side = -1; side <= 1; side += 2) {
      p.save();
      p.translate(c.x() + side * 13, c.y() - 17);
      // Each bell leans outward by 30 degrees (-30 on the left, +30 on the right). shake then adds
      // ±8 to both, so both bells swing the same way, for example to -38 and 22 on an even frame.
      p.rotate(side * 30 + shake * 8);
      p.setPen(QPen(QColor(120, 70, 10), 1));
      p.setBrush(colors::kGold);
      // Qt chord angles are in sixteenths of a degree, so 0 to 180*16 is the upper half of the
      // ellipse, the bell's dome.
      p.drawChord(QRectF(-8, -7, 16, 14), 0, 180 * 16);
      p.restore();
    }
    p.setPen(QPen(QColor(80, 60, 40), 2));
    p.drawLine(QPointF(c.x(), c.y() - r - 1), QPointF(c.x() + shake * 2, c.y() - r - 6));
    // Legs.
    p.drawLine(QPointF(c.x() - 12, c.y() + 16), QPointF(c.x() - 17, c.y() + 21));
    p.drawLine(QPointF(c.x() + 12, c.y() + 16), QPointF(c.x() + 17, c.y() + 21));
    // Case and face.
    QRadialGradient rim(c - QPointF(6, 6), r * 1.4);
    rim.setColorAt(0, QColor(255, 120, 90));
    rim.setColorAt(1, QColor(170, 20, 20));
    p.setPen(QPen(QColor(90, 10, 10), 1.2));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(255, 252, 236));
    p.setPen(QPen(QColor(150, 110, 60), 1));
    p.drawEllipse(c, r - 4, r - 4);
    // Hour ticks.
    p.setPen(QPen(QColor(120, 100, 80), 1));
    for (int i = 0; i < 12; ++i) {
      const qreal a = i * M_PI / 6;
      // Angles run clockwise from twelve o'clock: x uses sin and y uses minus cos because screen y
      // grows downward. Each tick spans radii r-7.5 to r-5.5, inside the cream face of radius r-4.
      p.drawLine(QPointF(c.x() + (r - 5.5) * std::sin(a), c.y() - (r - 5.5) * std::cos(a)),
                 QPointF(c.x() + (r - 7.5) * std::sin(a), c.y() - (r - 7.5) * std::cos(a)));
    }
    // The running marker.
    const qreal a = f * 2 * M_PI / e.frames;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    // Radius r-2 puts the marker on the red rim band, between the face edge (r-4) and the case
    // edge (r).
    p.drawEllipse(QPointF(c.x() + (r - 2) * std::sin(a), c.y() - (r - 2) * std::cos(a)), 2.6, 2.6);
    frames << img;
  }
  return frames;
}

// The low-card alarm: a red beacon whose two beams turn and whose dome pulses.
Frames PaintAlarm(const assets::PictureEntry& e) {
  Frames frames;
  const qreal w = e.size.width(), h = e.size.height();
  for (int f = 0; f < e.frames; ++f) {
    QImage img = Canvas(e);
    QPainter p(&img);
    Begin(p);
    const QPointF dome(w / 2, h * 0.56);
    const qreal r = qMin(w, h) * 0.26;
    // turn makes one full revolution over the animation. pulse follows a cosine: it is 1 on frame
    // 0 and falls to 0 halfway through, for example at frame 4 of 8.
    const qreal turn = f * 360.0 / e.frames;
    const qreal pulse = 0.5 + 0.5 * std::cos(f * 2 * M_PI / e.frames);
    // Beams behind the lamp.
    for (int b = 0; b < 2; ++b) {
      QPainterPath beam;
      // Each beam is a 32-degree wedge centred on turn. b = 1 adds 180 degrees, so the two beams
      // always point opposite ways.
      const qreal a0 = (turn + b * 180 - 16) * M_PI / 180, a1 = (turn + b * 180 + 16) * M_PI / 180;
      const qreal len = qMin(w, h) * 0.5;
      beam.moveTo(dome);
      // Scaling y by 0.75 flattens the beams' sweep into an ellipse around the lamp.
      beam.lineTo(dome + QPointF(len * std::cos(a0), len * std::sin(a0) * 0.75));
      beam.lineTo(dome + QPointF(len * std::cos(a1), len * std::sin(a1) * 0.75));
      beam.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 220, 60, 220));
      // The beams are painted before the base and dome, so their shared tip at the dome centre is
      // covered.
      p.drawPath(beam);
    }
    // Base.
    const QRectF base(dome.x() - r * 1.3, dome.y() + r * 0.35, r * 2.6, r * 0.7);
    Plate(p, base, 3, QColor(110, 110, 120), QColor(50, 50, 60), QColor(20, 20, 24), 1);
    // Dome.
    QRadialGradient g(dome - QPointF(r * 0.35, r * 0.5), r * 1.3);
    // The highlight brightens with pulse, from (255, 200, 180) at pulse 0 to (255, 255, 240) at
    // pulse 1.
    g.setColorAt(0, QColor(255, 200 + int(55 * pulse), 180 + int(60 * pulse)));
    g.setColorAt(0.5, QColor(240, int(40 + 80 * pulse), 30));
    g.setColorAt(1, QColor(150, 0, 0));
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.setBrush(g);
    p.drawChord(QRectF(dome.x() - r, dome.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    // The strip starts half a unit above the chord's flat edge and covers the seam, so the dome
    // looks like a half disc standing on a short drum.
    p.drawRect(QRectF(dome.x() - r, dome.y() - 0.5, 2 * r, r * 0.4));
    // An exclamation mark on the dome.
    OutlinedText(p, QRectF(dome.x() - r, dome.y() - r * 0.95, 2 * r, r * 1.3), Qt::AlignCenter,
                 QStringLiteral("!"), Sans(r * 1.05, true), Qt::white, QColor(120, 0, 0), 1);
    frames << img;
  }
  return frames;
}

// A small taxi or motor tricycle for the 的士 and 麻木 animations.
void Vehicle(QPainter& p, const QPointF& at, qreal s, bool taxi) {
  p.save();
  p.translate(at);
  p.scale(s, s);
  p.setPen(QPen(QColor(30, 30, 30), 1.5));
  if (taxi) {
    QPainterPath body;
    body.moveTo(-40, 8);
    body.lineTo(-40, -6);
    body.lineTo(-22, -8);
    body.lineTo(-12, -22);
    body.lineTo(16, -22);
    body.lineTo(28, -8);
    body.lineTo(40, -5);
    body.lineTo(40, 8);
    body.closeSubpath();
    p.setBrush(QColor(255, 200, 20));
    p.drawPath(body);
    p.setBrush(QColor(170, 220, 250));
    p.drawRect(QRectF(-9, -19, 11, 10));
    p.drawRect(QRectF(5, -19, 10, 10));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(-6, -29, 14, 6));
  } else {
    QPainterPath cab;
    cab.moveTo(-36, 8);
    cab.lineTo(-36, -24);
    cab.lineTo(4, -24);
    cab.lineTo(10, -4);
    cab.lineTo(38, -2);
    cab.lineTo(38, 8);
    cab.closeSubpath();
    p.setBrush(QColor(40, 150, 200));
    p.drawPath(cab);
    p.setBrush(QColor(240, 240, 230));
    p.drawRect(QRectF(-30, -20, 28, 14));
  }
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(-24, 10), 8, 8);
  p.drawEllipse(QPointF(24, 10), 8, 8);
  p.setBrush(QColor(200, 200, 200));
  p.drawEllipse(QPointF(-24, 10), 3, 3);
  p.drawEllipse(QPointF(24, 10), 3, 3);
  p.restore();
}

void Sparkle(QPainter& p, const QPointF& c, qreal r, const QColor& color) {
  const QPainterPath star = StarPath(c, r, 4, 0.3, 0);
  p.fillPath(star, color);
}

// The settlement's special hands: the words zoom in over a little scene
// (a fan of cards, pairs of cards, the taxi, the tricycle) and sparkle.
Frames PaintSpecial(const assets::PictureEntry& e) {
  Frames frames;
  const qreal w = e.size.width(), h = e.size.height();
  const QString scene = Str(e, "scene");
  const QString text = Str(e, "text");
  for (int f = 0; f < e.frames; ++f) {
    QImage img = Canvas(e);
    QPainter p(&img);
    Begin(p);
    // t rises linearly from 0 to 1 over the first 45% of the frames, then holds. With 20 frames it
    // reaches 1 at frame 9, and the remaining frames show the finished scene with sparkles.
    const qreal t = qMin(1.0, f / (e.frames * 0.45));
    if (scene == QLatin1String("taxi") || scene == QLatin1String("tricycle")) {
      // The vehicle drives from 0.12w to 0.5w while t rises, then stays put.
      const qreal x = w * 0.12 + w * 0.38 * t;
      // The vehicle is drawn about 80 units long, so a scale of w/130 makes it roughly 0.6 of the
      // canvas width.
      Vehicle(p, QPointF(x, h * 0.66), w / 130, scene == QLatin1String("taxi"));
      // Speed lines appear only while the vehicle is still moving. Their offsets are in canvas
      // pixels, not in the vehicle's scale.
      if (t < 1) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 2));
        for (int i = 0; i < 3; ++i)
          p.drawLine(QPointF(x - 50 - i * 6, h * 0.58 + i * 7), QPointF(x - 70 - i * 6, h * 0.58 + i * 7));
      }
    } else {
      // Both counts are at least 6, so the division by cards - 1 below is never by zero.
      const int cards = scene == QLatin1String("pairs") ? 6 : 7;
      const qreal spread = 70 * t;
      for (int i = 0; i < cards; ++i) {
        p.save();
        p.translate(w / 2, h * 0.95);
        // The fan opens as spread grows from 0 to 70 degrees. With 7 cards fully spread, the
        // angles run from -35 to 35 in steps of about 11.7 degrees.
        p.rotate(-spread / 2 + spread * i / (cards - 1));
        // The card sits far above the pivot near the canvas bottom, so each rotation swings it
        // along a wide arc.
        const QRectF card(-13, -h * 0.62, 26, 36);
        DrawBlankFace(p, card);
        const int suit = i % 4;
        p.fillPath(SuitPath(suit, card.center(), 14), SuitColor(suit));
        if (scene == QLatin1String("pairs"))
          p.fillPath(SuitPath((suit + 2) % 4, card.center() + QPointF(0, 11), 8), SuitColor((suit + 2) % 4));
        p.restore();
      }
    }
    const qreal zoom = 0.4 + 0.6 * t;
    // zoom grows from 0.4 to 1, and the box stays centred horizontally. At t = 0 the box is 0.4w
    // wide and starts at 0.3w; at t = 1 it spans the full width.
    const QRectF box(w * (1 - zoom) / 2, h * 0.08, w * zoom, h * 0.36 * zoom + 4);
    // The font is fitted to the current box, so the words grow as the box does.
    OutlinedText(p, box, Qt::AlignCenter, text, FitFont(Hei(40, true), text, box.size(), 40),
                 QColor(255, 220, 40), QColor(170, 20, 10), 2);
    if (t >= 1) {
      for (int i = 0; i < 4; ++i) {
        // Each sparkle's phase advances 0.35 per frame, offset by 0.25 per sparkle and wrapped
        // into [0, 1). For example f = 2, i = 1 gives 0.95. The radius 3 + 5·sin(phase·π) swells
        // from 3 to 8 and back.
        const qreal phase = std::fmod(f * 0.35 + i * 0.25, 1.0);
        // The sparkles are spread across x = 0.12, 0.37, 0.62 and 0.87 of the width. (i * 3) % 4
        // gives 0, 3, 2, 1, so their heights are 0.08, 0.38, 0.28 and 0.18 of h.
        const QPointF c(w * (0.12 + 0.25 * i), h * (0.08 + 0.1 * ((i * 3) % 4)));
        Sparkle(p, c, 3 + 5 * std::sin(phase * M_PI), QColor(255, 255, 200));
      }
    }
    frames << img;
  }
  return frames;
}

TC_PAINTER("clock", PaintClock);
TC_PAINTER("alarm", PaintAlarm);
TC_PAINTER("special", PaintSpecial);

}  // namespace

}  // namespace paint
