// Backgrounds of the small windows: dialogs, notices, the reading chooser, the
// record windows, the phrase and chat windows, the dialect list and settings.
#include <QLinearGradient>
#include <QPainterPath>

#include "assets/paint/painter.h"

namespace paint {

namespace {

// "_" stands for a space in inventory values.
QString Words(const assets::PictureEntry& e, const char* key) {
  return Str(e, key).replace(QLatin1Char('_'), QLatin1Char(' '));
}

void Frame(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, qreal border) {
  // Wooden frame, gold line, then the plate.
  Plate(p, r, 10, QColor(120, 76, 40), QColor(64, 38, 18), QColor(30, 16, 6), 1.5);
  const QRectF inner = r.adjusted(border, border, -border, -border);
  p.save();
  QLinearGradient g(inner.topLeft(), inner.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(colors::kGold, 1.5));
  p.setBrush(g);
  p.drawRoundedRect(inner, 6, 6);
  p.restore();
}

void Title(QPainter& p, const QRectF& box, const QString& text, qreal px) {
  OutlinedText(p, box, Qt::AlignCenter, text, Hei(px, true), colors::kGold, QColor(40, 16, 0), 1.5);
}

void CloseGlyph(QPainter& p, const QRectF& r, bool minimise = false) {
  Plate(p, r, 3, QColor(150, 60, 40), QColor(100, 30, 20), colors::kGold, 1);
  p.save();
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
  const QRectF g = r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3, -r.height() * 0.3);
  if (minimise) {
    p.drawLine(QPointF(g.left(), g.bottom()), QPointF(g.right(), g.bottom()));
  } else {
    p.drawLine(g.topLeft(), g.bottomRight());
    p.drawLine(g.topRight(), g.bottomLeft());
  }
  p.restore();
}

void Arrow(QPainter& p, const QRectF& r, bool up) {
  Plate(p, r, 3, QColor(150, 110, 60), QColor(90, 60, 28), colors::kGold, 1);
  QPainterPath a;
  const QPointF c = r.center();
  const qreal s = r.width() * 0.28;
  a.moveTo(c.x() - s, up ? c.y() + s * 0.6 : c.y() - s * 0.6);
  a.lineTo(c.x() + s, up ? c.y() + s * 0.6 : c.y() - s * 0.6);
  a.lineTo(c.x(), up ? c.y() - s * 0.7 : c.y() + s * 0.7);
  a.closeSubpath();
  p.fillPath(a, Qt::white);
}

// A question or notice: the lines of text in the upper part, room for the
// buttons below.
void PaintQuestion(QPainter& p, const assets::PictureEntry& e) {
  const QRectF r(0.75, 0.75, e.size.width() - 1.5, e.size.height() - 1.5);
  Frame(p, r, QColor(44, 56, 80), QColor(20, 26, 40), 5);
  Title(p, QRectF(0, 8, e.size.width(), 22), Words(e, "title"), 16);
  const QString lines = Str(e, "lines").replace(QLatin1Char('/'), QLatin1Char('\n'));
  if (!lines.isEmpty()) {
    const QRectF box(12, 34, e.size.width() - 24, e.size.height() - Int(e, "buttons", 46) - 34);
    OutlinedText(p, box, Qt::AlignCenter, lines, FitFont(Hei(18, true), lines, box.size(), 18),
                 QColor(255, 240, 190), QColor(0, 0, 0), 1);
  }
}

// The illegal-play notice: its words in yellow and a close cross at the top right.
void PaintChuPai(QPainter& p, const assets::PictureEntry& e) {
  const QRectF r(0.75, 0.75, e.size.width() - 1.5, e.size.height() - 1.5);
  Frame(p, r, QColor(50, 40, 34), QColor(24, 18, 14), 4);
  CloseGlyph(p, QRectF(e.size.width() - 18, 3, 14, 14));
  OutlinedText(p, QRectF(6, 14, e.size.width() - 12, e.size.height() - 20), Qt::AlignCenter,
               QStringLiteral("出牌不符合规则"), Hei(20, true), QColor(255, 230, 40), QColor(60, 20, 0), 1.2);
}

// The reading chooser: heading on top, a light bar behind the first reading.
void PaintSelect(QPainter& p, const assets::PictureEntry& e) {
  const qreal s = e.size.width() / 277.0;
  p.scale(s, e.size.height() / 199.0);
  Frame(p, QRectF(0.75, 0.75, 275.5, 197.5), QColor(44, 40, 36), QColor(22, 20, 18), 5);
  Title(p, QRectF(0, 9, 277, 24), QStringLiteral("请选择蔚可代替后的牌"), 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 200, 70));
  p.drawRoundedRect(QRectF(12, 38, 253, 28), 5, 5);
}

// Score board and history: title, two drawn buttons at the top right,
// column frames for the seats.
void PaintRecord(QPainter& p, const assets::PictureEntry& e, bool hero) {
  const qreal w = e.size.width(), h = e.size.height();
  Frame(p, QRectF(0.75, 0.75, w - 1.5, h - 1.5), QColor(60, 40, 28), QColor(30, 18, 12), 6);
  Title(p, QRectF(0, 6, w, 30), Words(e, "title"), 22);
  if (hero) {
    CloseGlyph(p, QRectF(618, 1, 20, 16), true);
    CloseGlyph(p, QRectF(640, 1, 16, 16));
    OutlinedText(p, QRectF(8, 70, 121, 24), Qt::AlignCenter, QStringLiteral("局 数"), Hei(16, true),
                 colors::kGold, QColor(40, 16, 0), 1);
    OutlinedText(p, QRectF(8, 344, 121, 33), Qt::AlignCenter, QStringLiteral("总 分"), Hei(18, true),
                 colors::kGold, QColor(40, 16, 0), 1);
    p.setPen(QPen(colors::kGoldDark, 1));
    p.setBrush(QColor(0, 0, 0, 60));
    for (int x : {140, 272, 401, 534}) p.drawRoundedRect(QRectF(x - 2, 38, 119, 296), 5, 5);
    p.drawRoundedRect(QRectF(6, 94, 125, 230), 5, 5);
  } else {
    CloseGlyph(p, QRectF(569, 1, 22, 16), true);
    CloseGlyph(p, QRectF(593, 1, 22, 22));
    p.setPen(QPen(colors::kGoldDark, 1));
    p.setBrush(QColor(0, 0, 0, 60));
    for (int x : {6, 158, 313, 464}) {
      p.drawRoundedRect(QRectF(x, 44, 149, 268), 5, 5);
      p.drawRoundedRect(QRectF(x, 327, 149, 94), 5, 5);
    }
  }
}

// The player card: an ornament on top, the teal plate below.
void PaintInfo(QPainter& p, const assets::PictureEntry& e) {
  const qreal w = e.size.width(), h = e.size.height();
  Frame(p, QRectF(0.75, 0.75, w - 1.5, h - 1.5), QColor(0, 140, 140), QColor(0, 96, 100), 5);
  QPainterPath orn;
  orn.moveTo(20, 24);
  orn.cubicTo(60, 4, 90, 30, w / 2, 12);
  orn.cubicTo(w - 90, 30, w - 60, 4, w - 20, 24);
  p.setPen(QPen(colors::kGold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(orn);
  p.setBrush(colors::kGold);
  p.drawEllipse(QPointF(w / 2, 12), 5, 5);
}

// The phrase and chat windows: a frame whose middle is transparent, so the
// window's own colour shows through; a strip along the top closes it.
void PaintHollow(QPainter& p, const assets::PictureEntry& e) {
  const qreal w = e.size.width(), h = e.size.height();
  const qreal border = Real(e, "border", 16);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(0.75, 0.75, w - 1.5, h - 1.5), 10, 10);
  QPainterPath hole;
  hole.addRoundedRect(QRectF(border, border + 2, w - 2 * border, h - 2 * border - 2), 5, 5);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(130, 84, 44));
  g.setColorAt(1, QColor(70, 42, 20));
  p.setPen(QPen(QColor(30, 16, 6), 1.5));
  p.setBrush(g);
  p.drawPath(frame.subtracted(hole));
  p.setPen(QPen(colors::kGold, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hole);
  CloseGlyph(p, QRectF(w - border - 1, 2, border - 4, border - 4));
}

// The dialect list: a dark panel in a wooden frame with paging arrows.
void PaintDialectList(QPainter& p, const assets::PictureEntry& e) {
  const qreal w = e.size.width(), h = e.size.height();
  Frame(p, QRectF(0.75, 0.75, w - 1.5, h - 1.5), QColor(40, 34, 30), QColor(20, 16, 14), 6);
  Arrow(p, QRectF(128, 16, 17, 17), true);
  Arrow(p, QRectF(128, 304, 17, 17), false);
}

// The settings panel: title and the five row captions, each level with its button.
void PaintSettings(QPainter& p, const assets::PictureEntry& e) {
  const qreal w = e.size.width(), h = e.size.height();
  Frame(p, QRectF(0.75, 0.75, w - 1.5, h - 1.5), QColor(44, 56, 80), QColor(20, 26, 40), 5);
  Title(p, QRectF(0, 10, w, 28), QStringLiteral("游戏设置"), 20);
  const QString rows[] = {QStringLiteral("特色方言"), QStringLiteral("背景音乐"), QStringLiteral("系统声音"),
                          QStringLiteral("牌桌颜色"), QStringLiteral("视频功能")};
  for (int i = 0; i < 5; ++i) {
    const qreal top = 56 + 48 * i - (i > 0 ? 3 : 0);
    OutlinedText(p, QRectF(14, top, 116, 30), Qt::AlignLeft | Qt::AlignVCenter, rows[i], Hei(18, true),
                 QColor(255, 240, 190), Qt::black, 1);
    p.setPen(QPen(QColor(255, 220, 150, 50), 1));
    p.drawLine(QPointF(12, top + 38), QPointF(w - 12, top + 38));
  }
}

// The tip beside the dialect list.
void PaintTip(QPainter& p, const assets::PictureEntry& e) {
  const QRectF r(0.75, 0.75, e.size.width() - 1.5, e.size.height() - 1.5);
  Plate(p, r, 5, QColor(255, 250, 200), QColor(240, 220, 140), QColor(120, 90, 20), 1.5);
  OutlinedText(p, r, Qt::AlignCenter, Str(e, "label"), Hei(15, true), QColor(110, 40, 0), Qt::white, 0);
}

Frames PaintWindow(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const QString kind = Str(e, "kind");
  if (kind == QLatin1String("question"))
    PaintQuestion(p, e);
  else if (kind == QLatin1String("chupai"))
    PaintChuPai(p, e);
  else if (kind == QLatin1String("select"))
    PaintSelect(p, e);
  else if (kind == QLatin1String("score"))
    PaintRecord(p, e, false);
  else if (kind == QLatin1String("hero"))
    PaintRecord(p, e, true);
  else if (kind == QLatin1String("info"))
    PaintInfo(p, e);
  else if (kind == QLatin1String("hollow"))
    PaintHollow(p, e);
  else if (kind == QLatin1String("dialect"))
    PaintDialectList(p, e);
  else if (kind == QLatin1String("settings"))
    PaintSettings(p, e);
  else if (kind == QLatin1String("tip"))
    PaintTip(p, e);
  else
    return {};
  return {img};
}

TC_PAINTER("window", PaintWindow);

}  // namespace

}  // namespace paint
