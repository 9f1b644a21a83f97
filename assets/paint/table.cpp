// The table backgrounds (green and blue, full and reduced, and the flat
// variants for 16-bit screens) and the window frame's skin.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "assets/paint/painter.h"

namespace paint {

namespace {

constexpr int kFullW = 1024, kFullH = 768;

struct TableColors {
  QColor felt, feltDark, panel, panelLight;
};

TableColors ColorsFor(const QString& color) {
  if (color == QLatin1String("blue"))
    return {colors::kFeltBlue, colors::kFeltBlueDark, colors::kPanel, colors::kPanelLight};
  return {colors::kFelt, colors::kFeltDark, colors::kPanel, colors::kPanelLight};
}

// The walnut panels: the top strip with the opponents' portraits and the
// bottom strip with the own portrait, messages, chat and buttons. The middle
// of the bottom strip steps down so the own hand lies on the felt.
QPainterPath PanelShape() {
  QPainterPath top;
  top.addRect(0, 0, kFullW, 88);
  QPainterPath bottom;
  bottom.moveTo(0, 652);
  bottom.lineTo(296, 652);
  bottom.cubicTo(312, 652, 306, 690, 324, 690);
  bottom.lineTo(682, 690);
  bottom.cubicTo(700, 690, 694, 650, 712, 650);
  bottom.lineTo(kFullW, 650);
  bottom.lineTo(kFullW, kFullH);
  bottom.lineTo(0, kFullH);
  bottom.closeSubpath();
  return top.united(bottom);
}

void Felt(QPainter& p, const TableColors& c, bool flat) {
  if (flat) {
    p.fillRect(QRect(0, 0, kFullW, kFullH), c.felt);
    return;
  }
  QRadialGradient g(QPointF(512, 370), 640);
  g.setColorAt(0, c.felt.lighter(118));
  g.setColorAt(0.55, c.felt);
  g.setColorAt(1, c.feltDark);
  p.fillRect(QRect(0, 0, kFullW, kFullH), g);
  // A faint woven texture: short strokes in a fixed pseudo-random pattern.
  p.save();
  for (int y = 0; y < kFullH; y += 3) {
    for (int x = (y / 3) % 2 * 3; x < kFullW; x += 6) {
      const double v = Hash01(x, y, 7);
      if (v < 0.55) continue;
      p.setPen(QPen(v > 0.8 ? QColor(255, 255, 255, 10) : QColor(0, 0, 0, 12), 1));
      p.drawLine(QPointF(x, y + 0.5), QPointF(x + 2, y + 0.5));
    }
  }
  p.restore();
}

// The club's name as a faint seal in the middle of the felt.
void Watermark(QPainter& p, const TableColors& c, bool flat) {
  p.save();
  const QPointF centre(512, 372);
  QColor ring = c.felt.lighter(flat ? 112 : 125);
  p.setPen(QPen(ring, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, 196, 118);
  p.setPen(QPen(ring, 1));
  p.drawEllipse(centre, 188, 111);
  p.restore();
  QColor text = c.felt.lighter(flat ? 110 : 120);
  OutlinedText(p, QRectF(centre.x() - 180, centre.y() + 40, 360, 60), Qt::AlignCenter,
               QStringLiteral("鹤汀纸牌社"), Hei(40, true), text, text, 0);
}

void Panels(QPainter& p, const TableColors& c, bool flat) {
  const QPainterPath panels = PanelShape();
  p.save();
  // Shadow of the panels on the felt.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, flat ? 0 : 70));
  p.drawPath(panels.translated(0, 3));
  p.drawPath(panels.translated(0, -3));
  if (flat) {
    p.setBrush(c.panel);
  } else {
    QLinearGradient g(0, 0, 0, kFullH);
    g.setColorAt(0, c.panelLight);
    g.setColorAt(0.11, c.panel);
    g.setColorAt(0.85, c.panel);
    g.setColorAt(1, c.panelLight.darker(140));
    p.setBrush(g);
  }
  p.drawPath(panels);
  if (!flat) {
    // Wood grain: long faint wavy lines, clipped to the panels.
    p.setClipPath(panels);
    for (int i = 0; i < 60; ++i) {
      const qreal y = i * 13 + Hash01(i, 1, 3) * 8;
      QPainterPath grain;
      grain.moveTo(0, y);
      for (int x = 0; x <= kFullW; x += 64) grain.lineTo(x, y + 3 * std::sin(x / 90.0 + i));
      p.setPen(QPen(QColor(255, 220, 170, 10 + int(Hash01(i, 2, 3) * 10)), 1.2));
      p.drawPath(grain);
    }
    p.setClipping(false);
  }
  // A gold line along the panels' edge towards the felt.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colors::kGold, 2));
  p.drawLine(QPointF(0, 87), QPointF(kFullW, 87));
  QPainterPath edge;
  edge.moveTo(0, 653);
  edge.lineTo(296, 653);
  edge.cubicTo(312, 653, 306, 691, 324, 691);
  edge.lineTo(682, 691);
  edge.cubicTo(700, 691, 694, 651, 712, 651);
  edge.lineTo(kFullW, 651);
  p.drawPath(edge);
  p.restore();
}

// Recessed frames where the portraits, names and messages sit.
void Inset(QPainter& p, const QRectF& r, qreal radius, bool flat) {
  p.save();
  p.setPen(QPen(colors::kGoldDark, 1.2));
  p.setBrush(flat ? QColor(26, 16, 10) : QColor(20, 12, 8, 200));
  p.drawRoundedRect(r, radius, radius);
  p.setPen(QPen(QColor(255, 230, 170, 40), 1));
  p.drawLine(QPointF(r.left() + radius, r.bottom() + 1), QPointF(r.right() - radius, r.bottom() + 1));
  p.restore();
}

void Fixtures(QPainter& p, bool flat) {
  // Opponents: portrait and the three label lines of each seat.
  const int portraitX[] = {7, 347, 694};
  const int labelX[] = {165, 509, 852};
  for (int s = 0; s < 3; ++s) {
    Inset(p, QRectF(portraitX[s] - 3, 12, 76, 68), 5, flat);
    Inset(p, QRectF(labelX[s] - 6, 10, 165, 72), 6, flat);
  }
  // Own seat: portrait, labels, message lines and chat entry, the advert box.
  Inset(p, QRectF(6, 662, 93, 98), 6, flat);
  Inset(p, QRectF(175, 694, 128, 70), 6, flat);
  Inset(p, QRectF(306, 696, 318, 66), 6, flat);
  Inset(p, QRectF(934, 708, 83, 56), 6, flat);
}

Frames PaintTable(const assets::PictureEntry& e) {
  QImage img(e.size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::black);
  QPainter p(&img);
  Begin(p);
  p.scale(e.size.width() / double(kFullW), e.size.height() / double(kFullH));
  const bool flat = Str(e, "depth") == QLatin1String("16");
  const TableColors c = ColorsFor(Str(e, "color", QStringLiteral("green")));
  Felt(p, c, flat);
  Watermark(p, c, flat);
  Panels(p, c, flat);
  Fixtures(p, flat);
  return {img};
}

// The frame's skin, cut into tiles by the window: corners 8 x 20 (top) and
// 8 x 8 (bottom), the title bar tile at x 8, the edges 8 wide.
Frames PaintSkin(const assets::PictureEntry& e) {
  QImage img(e.size, QImage::Format_ARGB32_Premultiplied);
  img.fill(colors::kPanel);
  QPainter p(&img);
  Begin(p);
  const qreal w = e.size.width(), h = e.size.height();
  QLinearGradient title(0, 0, 0, 20);
  title.setColorAt(0, QColor(120, 80, 44));
  title.setColorAt(0.5, QColor(76, 48, 26));
  title.setColorAt(1, QColor(50, 30, 16));
  p.fillRect(QRectF(0, 0, w, 20), title);
  p.setPen(QPen(colors::kGold, 1));
  p.drawLine(QPointF(0, 19.5), QPointF(w, 19.5));
  p.setPen(QPen(QColor(255, 230, 180, 90), 1));
  p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
  // Side and bottom edges: walnut with a gold line on the inner side.
  QLinearGradient side(0, 0, 8, 0);
  side.setColorAt(0, QColor(40, 24, 12));
  side.setColorAt(1, QColor(84, 54, 28));
  p.fillRect(QRectF(0, 20, 8, h - 20), side);
  QLinearGradient sideR(w - 8, 0, w, 0);
  sideR.setColorAt(0, QColor(84, 54, 28));
  sideR.setColorAt(1, QColor(40, 24, 12));
  p.fillRect(QRectF(w - 8, 20, 8, h - 20), sideR);
  QLinearGradient bottom(0, h - 8, 0, h);
  bottom.setColorAt(0, QColor(84, 54, 28));
  bottom.setColorAt(1, QColor(36, 22, 10));
  p.fillRect(QRectF(8, h - 8, w - 16, 8), bottom);
  p.fillRect(QRectF(0, h - 8, 8, 8), side);
  p.fillRect(QRectF(w - 8, h - 8, 8, 8), sideR);
  p.setPen(QPen(colors::kGoldDark, 1));
  p.drawLine(QPointF(7.5, 20), QPointF(7.5, h - 7.5));
  p.drawLine(QPointF(w - 7.5, 20), QPointF(w - 7.5, h - 7.5));
  p.drawLine(QPointF(7.5, h - 7.5), QPointF(w - 7.5, h - 7.5));
  return {img};
}

TC_PAINTER("table", PaintTable);
TC_PAINTER("skin", PaintSkin);

}  // namespace

}  // namespace paint
