// The bomb animations: a lit bomb that shakes, flashes and bursts into a
// fireball with a shock ring and flying sparks, then puffs of smoke.
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "assets/paint/painter.h"

namespace paint {

namespace {

// Draws the lit bomb centred on c and moved sideways by shake: a shaded body of radius r, a cap, a
// curved fuse and spark rays at its tip; save and restore keep the translation local.
void Bomb(QPainter& p, const QPointF& c, qreal r, qreal shake, int f) {
  p.save();
  p.translate(c + QPointF(shake, 0));
  QRadialGradient g(QPointF(-r * 0.35, -r * 0.35), r * 1.4);
  g.setColorAt(0, QColor(120, 120, 130));
  g.setColorAt(0.4, QColor(40, 40, 48));
  g.setColorAt(1, QColor(8, 8, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), r, r);
  p.setBrush(QColor(70, 70, 76));
  p.drawRect(QRectF(-r * 0.22, -r * 1.12, r * 0.44, r * 0.26));
  QPainterPath fuse;
  fuse.moveTo(0, -r * 1.1);
  fuse.cubicTo(r * 0.2, -r * 1.5, r * 0.55, -r * 1.3, r * 0.6, -r * 1.6);
  p.setPen(QPen(QColor(200, 170, 120), qMax(1.5, r * 0.08)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(fuse);
  // The spark at the fuse's end.
  const QPointF tip(r * 0.6, -r * 1.6);
  for (int i = 0; i < 8; ++i) {
    // Rays lie 45 degrees apart and the spark turns 17 degrees a frame; Hash01 varies each ray's
    // length per frame so it flickers.
    const qreal a = (i * 45 + f * 17) * M_PI / 180;
    const qreal len = r * (0.25 + 0.2 * Hash01(i, f, 5));
    p.setPen(QPen(i % 2 ? QColor(255, 240, 120) : QColor(255, 140, 20), qMax(1.0, r * 0.06)));
    p.drawLine(tip, tip + QPointF(len * std::cos(a), len * std::sin(a)));
  }
  p.restore();
}

void Burst(QPainter& p, const QPointF& c, qreal r, int points, qreal inner, const QColor& color, qreal turn) {
  const QPainterPath star =
      StarPath(c, r, points, inner, turn, [points](int i) { return 0.85 + 0.15 * Hash01(i, points, 9); });
  p.fillPath(star, color);
}

Frames PaintBombAnimation(const assets::PictureEntry& e) {
  Frames frames;
  const qreal w = e.size.width(), h = e.size.height();
  const qreal unit = qMin(w, h);
  const QPointF c(w / 2, h * 0.55);
  // Example with 20 frames: frames 0..4 show the bomb, frame 5 the flash, puffs join from frame 12
  // and the fireball shrinks from frame 14.
  const int n = e.frames;
  const int lit = n / 4;        // frames of the lit, shaking bomb
  const int smoke = n - n / 3;  // first frame of smoke
  const bool words = Int(e, "words", 1) != 0;
  for (int f = 0; f < n; ++f) {
    QImage img = Canvas(e);
    QPainter p(&img);
    Begin(p);
    if (f < lit) {
      // Grows the bomb from 0.8 to 1.0; qMax keeps the divisor at least 1 when lit is 1.
      const qreal grow = 0.8 + 0.2 * f / qMax(1, lit - 1);
      // The shake alternates side and widens with f: frame 3 with a 100-pixel unit moves 3 pixels
      // right.
      Bomb(p, c, unit * 0.16 * grow, (f % 2 ? 1 : -1) * unit * 0.01 * f, f);
    } else if (f == lit) {
      Burst(p, c, unit * 0.46, 14, 0.55, QColor(255, 255, 230), 0.2);
      Burst(p, c, unit * 0.3, 10, 0.6, QColor(255, 255, 255), 0.5);
    } else {
      const qreal t = double(f - lit) / (n - lit - 1);  // 0..1 after the flash
      // Shock ring.
      if (t < 0.6) {
        const qreal rr = unit * (0.2 + 0.55 * t / 0.6);
        p.setPen(QPen(QColor(255, 240, 200, 220), unit * 0.03 * (1 - t)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, rr, rr * 0.85);
      }
      // Smoke puffs.
      if (f >= smoke - 2) {
        // st runs from 0 two frames before the smoke phase to 1 on the last frame; the puffs drift
        // out and up, then shrink by 1 - 0.7 st², to about 0.05 unit at st 1.
        const qreal st = double(f - smoke + 2) / (n - smoke + 1);
        for (int i = 0; i < 7; ++i) {
          const qreal a = (i * 360.0 / 7 + 20) * M_PI / 180;
          const qreal d = unit * (0.12 + 0.16 * st);
          const qreal rr = unit * 0.1 * (1.0 + 0.6 * st) * (1.0 - 0.7 * st * st);
          // Puffs under a pixel are skipped.
          if (rr < 1) continue;
          QRadialGradient g(c + QPointF(d * std::cos(a), d * std::sin(a) - unit * 0.08 * st), rr);
          g.setColorAt(0, QColor(200, 200, 200));
          g.setColorAt(1, QColor(120, 120, 128));
          p.setPen(Qt::NoPen);
          p.setBrush(g);
          p.drawEllipse(c + QPointF(d * std::cos(a), d * std::sin(a) - unit * 0.08 * st), rr, rr);
        }
      }
      // Fireball, shrinking as the smoke takes over.
      const qreal fire = f < smoke ? unit * (0.22 + 0.2 * std::sin(M_PI * qMin(1.0, t * 1.6)))
                                   : unit * 0.3 * (1.0 - double(f - smoke) / (n - smoke));
      if (fire > 1) {
        // A ragged red star a quarter larger sits behind the fireball, turning by 2t radians.
        Burst(p, c, fire * 1.25, 12, 0.62, QColor(230, 60, 10), t * 2);
        QRadialGradient g(c, fire);
        g.setColorAt(0, QColor(255, 255, 220));
        g.setColorAt(0.35, QColor(255, 220, 60));
        g.setColorAt(0.75, QColor(250, 120, 20));
        g.setColorAt(1, QColor(210, 50, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, fire, fire);
      }
      // Sparks flying out.
      for (int i = 0; i < 14; ++i) {
        const qreal a = (i * 360.0 / 14 + 11 * Hash01(i, 1, 3)) * M_PI / 180;
        const qreal d = unit * (0.15 + 0.4 * t * (0.7 + 0.3 * Hash01(i, 2, 3)));
        const QPointF s = c + QPointF(d * std::cos(a), d * std::sin(a) * 0.85);
        if (t < 0.85) {
          p.setPen(Qt::NoPen);
          p.setBrush(i % 3 ? QColor(255, 200, 40) : QColor(255, 255, 200));
          p.drawEllipse(s, unit * 0.012 * (1.5 - t), unit * 0.012 * (1.5 - t));
        }
      }
      // The word on the fireball.
      if (words && t > 0.05 && t < 0.8) {
        // The lettering grows from 0.6 of full size at t 0.05 to full size at t 0.25.
        const qreal zoom = qMin(1.0, 0.5 + t * 2);
        const QRectF box(c.x() - unit * 0.3 * zoom, c.y() - unit * 0.14 * zoom, unit * 0.6 * zoom,
                         unit * 0.28 * zoom);
        OutlinedText(p, box, Qt::AlignCenter, QStringLiteral("炸弹"), Hei(box.height() * 0.8, true),
                     QColor(255, 250, 220), QColor(150, 10, 0), unit * 0.012 + 1);
      }
    }
    frames << img;
  }
  return frames;
}

TC_PAINTER("bomb", PaintBombAnimation);

}  // namespace

}  // namespace paint
