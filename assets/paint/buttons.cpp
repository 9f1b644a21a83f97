// Picture buttons: a plate with its Chinese label in three looks (normal,
// hover, pressed). The style says where the button lies and how it is coloured.
#include <QLinearGradient>
#include <QRadialGradient>

#include "assets/paint/painter.h"

namespace paint {

namespace {

struct Look {
  QColor top, bottom, border, text, outline;
};

// Base colours of each style; hover brightens the plate, pressed darkens it.
Look BaseLook(const QString& style, const QString& tint) {
  if (style == QLatin1String("bar"))  // action bar on the walnut panel
    return {QColor(150, 98, 48), QColor(92, 54, 22), colors::kGold, QColor(255, 244, 214), QColor(60, 30, 8)};
  if (style == QLatin1String("page"))  // the reading chooser: grey, red under the mouse
    return {QColor(150, 150, 156), QColor(96, 96, 104), QColor(60, 60, 66), Qt::white, QColor(40, 40, 44)};
  if (style == QLatin1String("word") || style == QLatin1String("bank"))
    return {QColor(54, 92, 110), QColor(24, 52, 68), QColor(150, 200, 210), QColor(210, 250, 255),
            QColor(10, 30, 40)};
  // play controls, bid buttons and dialog buttons take a tint.
  if (tint == QLatin1String("orange"))
    return {QColor(255, 168, 48), QColor(214, 98, 10), QColor(120, 50, 0), Qt::white, QColor(120, 40, 0)};
  if (tint == QLatin1String("blue"))
    return {QColor(92, 160, 236), QColor(30, 92, 180), QColor(14, 44, 100), Qt::white, QColor(10, 40, 100)};
  if (tint == QLatin1String("red"))
    return {QColor(232, 86, 72), QColor(170, 26, 26), QColor(90, 10, 10), Qt::white, QColor(100, 10, 10)};
  if (tint == QLatin1String("green"))
    return {QColor(110, 200, 90), QColor(40, 130, 40), QColor(16, 70, 16), Qt::white, QColor(10, 70, 10)};
  if (tint == QLatin1String("teal"))
    return {QColor(90, 190, 180), QColor(24, 118, 112), QColor(10, 60, 56), Qt::white, QColor(6, 60, 56)};
  if (tint == QLatin1String("gold"))
    return {QColor(250, 214, 110), QColor(196, 140, 36), QColor(110, 72, 10), QColor(90, 40, 0),
            QColor(255, 240, 200)};
  // grey
  return {QColor(170, 174, 182), QColor(104, 108, 118), QColor(50, 52, 60), Qt::white, QColor(40, 42, 50)};
}

Look StateLook(Look look, const QString& style, const QString& state) {
  if (state == QLatin1String("hover")) {
    if (style == QLatin1String("page")) {
      look = {QColor(236, 84, 70), QColor(168, 24, 24), QColor(90, 10, 10), Qt::white, QColor(100, 10, 10)};
    } else {
      look.top = look.top.lighter(125);
      look.bottom = look.bottom.lighter(130);
      look.text = style == QLatin1String("bar") ? QColor(255, 236, 120) : look.text;
    }
  } else if (state == QLatin1String("pressed")) {
    look.top = look.top.darker(135);
    look.bottom = look.bottom.darker(115);
  }
  return look;
}

Frames PaintButton(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const QString style = Str(e, "style", QStringLiteral("play"));
  const QString state = Str(e, "state", QStringLiteral("normal"));
  const QString label = Str(e, "label");
  const Look look = StateLook(BaseLook(style, Str(e, "tint")), style, state);
  const QRectF r(0, 0, e.size.width(), e.size.height());
  const qreal radius = qMin(r.height() * 0.32, 8.0);
  const bool pressed = state == QLatin1String("pressed");

  // A soft dark rim under the plate; the pressed plate sinks into it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawRoundedRect(r.adjusted(0.5, 1.0, -0.5, 0), radius, radius);
  const QRectF plate = pressed ? r.adjusted(1, 1.5, -1, -0.5) : r.adjusted(0.5, 0.5, -0.5, -1.5);
  Plate(p, plate, radius, look.top, look.bottom, look.border, 1.0);
  if (state == QLatin1String("hover") && style != QLatin1String("page")) {
    // A glow along the top half tells the pointer is on the button.
    QLinearGradient glow(plate.topLeft(), plate.bottomLeft());
    glow.setColorAt(0, QColor(255, 255, 255, 90));
    glow.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
  }
  const QRectF textBox = plate.adjusted(3, 1, -3, -1).translated(0, pressed ? 0.5 : 0);
  const QFont font = FitFont(Hei(16, true), label, textBox.size() - QSizeF(2, 2), textBox.height() * 0.78);
  OutlinedText(p, textBox, Qt::AlignCenter, label, font, look.text, look.outline,
               font.pixelSize() >= 14 ? 1.2 : 0.8);
  return {img};
}

// The close and minimise buttons of the window frame: a small square with a
// cross or a bar.
Frames PaintFrameButton(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const QString state = Str(e, "state", QStringLiteral("normal"));
  const bool close = Str(e, "glyph") == QLatin1String("close");
  const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
  QColor top(92, 70, 50), bottom(50, 34, 22);
  if (state == QLatin1String("hover")) {
    top = close ? QColor(236, 90, 70) : QColor(140, 110, 70);
    bottom = close ? QColor(170, 30, 20) : QColor(90, 66, 36);
  } else if (state == QLatin1String("pressed")) {
    top = close ? QColor(140, 20, 14) : QColor(60, 44, 24);
    bottom = top;
  }
  Plate(p, r, 3, top, bottom, colors::kGold, 1);
  p.setPen(QPen(QColor(255, 240, 210), 1.8, Qt::SolidLine, Qt::RoundCap));
  const QRectF g =
      r.adjusted(4.5, 4.5, -4.5, -4.5).translated(0, state == QLatin1String("pressed") ? 0.5 : 0);
  if (close) {
    p.drawLine(g.topLeft(), g.bottomRight());
    p.drawLine(g.topRight(), g.bottomLeft());
  } else {
    p.drawLine(QPointF(g.left(), g.bottom() - 0.5), QPointF(g.right(), g.bottom() - 0.5));
  }
  return {img};
}

TC_PAINTER("button", PaintButton);
TC_PAINTER("framebutton", PaintFrameButton);

}  // namespace

}  // namespace paint
