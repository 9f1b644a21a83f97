// Speech bubbles: the table's bid, pass, bomb and special-hand bubbles, in the
// green and the blue table's colours, and the chat balloons of the phrase windows.
#include <QLinearGradient>
#include <QPainterPath>

#include "assets/paint/painter.h"

namespace paint {

namespace {

// A rounded body with a tail whose tip lies at tip; the tail leaves the body
// between base1 and base2.
QPainterPath BubblePath(const QRectF& body, qreal radius, const QPointF& base1, const QPointF& tip,
                        const QPointF& base2) {
  QPainterPath b;
  b.addRoundedRect(body, radius, radius);
  QPainterPath tail;
  tail.moveTo(base1);
  tail.quadTo((base1 + tip) / 2 + QPointF(0, 0), tip);
  tail.quadTo((base2 + tip) / 2, base2);
  tail.closeSubpath();
  return b.united(tail);
}

struct Geometry {
  QRectF body;
  QPointF base1, tip, base2;
};

// tail: "left" (lower left), "right" (lower right), "top" (upper left),
// "down" (lower left, pointing straight down), "up" (upper left, straight up).
Geometry Place(const QString& tail, QSizeF size, qreal margin) {
  const qreal w = size.width(), h = size.height();
  const qreal tailRoom = h * 0.24;
  if (tail == QLatin1String("top") || tail == QLatin1String("up")) {
    const QRectF body(margin, tailRoom, w - 2 * margin, h - tailRoom - margin - 2);
    const qreal x = body.left() + body.width() * 0.2;
    const QPointF tip =
        tail == QLatin1String("up") ? QPointF(x - 4, margin + 1) : QPointF(x - 16, margin + 1);
    return {body, QPointF(x - 10, body.top() + 6), tip, QPointF(x + 12, body.top() + 6)};
  }
  const QRectF body(margin, margin, w - 2 * margin, h - tailRoom - margin);
  if (tail == QLatin1String("right")) {
    const qreal x = body.right() - body.width() * 0.22;
    return {body, QPointF(x - 12, body.bottom() - 6), QPointF(w - margin - 2, h - margin - 1),
            QPointF(x + 10, body.bottom() - 6)};
  }
  const qreal x = body.left() + body.width() * 0.22;
  const QPointF tip =
      tail == QLatin1String("down") ? QPointF(x - 4, h - margin - 1) : QPointF(margin + 2, h - margin - 1);
  return {body, QPointF(x - 10, body.bottom() - 6), tip, QPointF(x + 12, body.bottom() - 6)};
}

Frames PaintBubble(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const bool blue = Str(e, "color") == QLatin1String("blue");
  const QString text = Str(e, "text");
  const Geometry g = Place(Str(e, "tail", QStringLiteral("left")), e.size, 3);
  const QPainterPath path = BubblePath(g.body, g.body.height() * 0.42, g.base1, g.tip, g.base2);
  // Shadow, body, border.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawPath(path.translated(2, 2.5));
  QLinearGradient fill(g.body.topLeft(), g.body.bottomLeft());
  fill.setColorAt(0, blue ? QColor(246, 251, 255) : QColor(250, 255, 240));
  fill.setColorAt(1, blue ? QColor(196, 224, 255) : QColor(206, 240, 180));
  p.setBrush(fill);
  p.setPen(
      QPen(blue ? QColor(26, 70, 140) : QColor(26, 100, 44), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  const QString ink = Str(e, "ink", QStringLiteral("red"));
  const QColor inkColor = ink == QLatin1String("dark")   ? (blue ? QColor(24, 56, 120) : QColor(20, 84, 36))
                          : ink == QLatin1String("gold") ? QColor(214, 120, 0)
                                                         : QColor(210, 24, 24);
  const QRectF box = g.body.adjusted(8, 4, -8, -4);
  const QFont font = FitFont(Hei(56, true), text, box.size(), text.size() == 1 ? 58 : 44);
  OutlinedText(p, box, Qt::AlignCenter, text, font, inkColor, Qt::white, 2.5);
  return {img};
}

// The balloon of a chat phrase window: white with a grey shadow; the phrase
// is written over it by the window's label.
Frames PaintBalloon(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const Geometry g = Place(Str(e, "tail", QStringLiteral("down")), QSizeF(e.size) - QSizeF(3, 3), 2);
  const QPainterPath path = BubblePath(g.body, 14, g.base1, g.tip, g.base2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 90, 150));
  p.drawPath(path.translated(3, 3));
  p.setBrush(QColor(255, 255, 255));
  p.setPen(QPen(QColor(150, 150, 150), 1.5));
  p.drawPath(path);
  return {img};
}

TC_PAINTER("bubble", PaintBubble);
TC_PAINTER("balloon", PaintBalloon);

}  // namespace

}  // namespace paint
