// Small pictures of the table's design: the location frame, the wild-card
// panel, the stake plates, banners, the bird emblem, the icon and the pointer.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "assets/paint/cards.h"
#include "assets/paint/painter.h"

namespace paint {

namespace {

// The shared walnut plate with a 1.5 px gold border used by the location frame and plain label
// plates.
void DarkPlate(QPainter& p, const QRectF& r, qreal radius) {
  Plate(p, r, radius, QColor(58, 38, 24), QColor(30, 18, 10), colors::kGold, 1.5);
}

// The frame behind the room caption, the phrase buttons and the warehouse
// button: one dark plate with a gilded divider after the phrase buttons.
Frames PaintLocation(const assets::PictureEntry& e) {
  // A single still frame.
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  // Works in 398 × 50 design units, stretched separately in x and y to the entry's size.
  const qreal s = e.size.width() / 398.0;
  p.scale(s, e.size.height() / 50.0);
  // Inset by half the 1.5 border so the border stays inside the design box.
  DarkPlate(p, QRectF(0.75, 0.75, 396.5, 48.5), 10);
  p.setPen(QPen(colors::kGoldDark, 1));
  p.drawLine(QPointF(128, 8), QPointF(128, 42));
  // The dark caption well runs from the divider to 4 units short of the right edge.
  QRectF caption(132, 12, 262, 30);
  p.setPen(QPen(QColor(255, 220, 150, 60), 1));
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(caption, 6, 6);
  return {img};
}

// The wild-card panel: its title and a recessed tray for the wild cards.
Frames PaintVesko(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  // Inset by half the 1.5 px border so the stroke is not clipped at the canvas edge.
  const QRectF r(0.75, 0.75, e.size.width() - 1.5, e.size.height() - 1.5);
  Plate(p, r, 8, QColor(70, 46, 26), QColor(36, 22, 12), colors::kGold, 1.5);
  OutlinedText(p, QRectF(0, 6, e.size.width(), 26), Qt::AlignCenter, QStringLiteral("蔚可"), Hei(20, true),
               colors::kGold, QColor(40, 20, 4), 1.5);
  OutlinedText(p, QRectF(0, 34, e.size.width(), 18), Qt::AlignCenter, QStringLiteral("万能牌"),
               Hei(12, false), QColor(255, 236, 200), QColor(40, 20, 4), 0.8);
  p.setPen(QPen(colors::kGoldDark, 1));
  p.setBrush(QColor(16, 60, 34));
  // The tray starts 60 px down, below the two title lines, and stops 4 px above the bottom edge.
  p.drawRoundedRect(QRectF(3, 60, e.size.width() - 6, e.size.height() - 64), 5, 5);
  return {img};
}

// Multiplier, base stake and wealth plates: the word on the left, a dark
// window on the right where the value label stands.
Frames PaintStakePlate(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const QRectF r(0.75, 0.75, e.size.width() - 1.5, e.size.height() - 1.5);
  Plate(p, r, 8, QColor(236, 196, 92), QColor(170, 116, 30), QColor(96, 60, 10), 1.5);
  // `split` is the x in pixels where the word area ends and the value window begins, 40 by
  // default. The window runs from there to 5 px short of the right edge.
  const qreal split = Real(e, "split", 40);
  OutlinedText(p, QRectF(2, 0, split - 2, e.size.height()), Qt::AlignCenter, Str(e, "label"), Hei(14, true),
               QColor(110, 30, 10), QColor(255, 240, 200), 1);
  p.setPen(QPen(QColor(96, 60, 10), 1));
  p.setBrush(QColor(24, 40, 24));
  p.drawRoundedRect(QRectF(split, 5, e.size.width() - split - 5, e.size.height() - 10), 5, 5);
  return {img};
}

// A plate that carries a word or two: task labels and the seat-change banner.
Frames PaintLabelPlate(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const QRectF r(0.75, 0.75, e.size.width() - 1.5, e.size.height() - 1.5);
  const QString text = Str(e, "label");
  // `look=banner` gives a pill-shaped, slightly see-through blue plate. Any other value gives the
  // dark walnut plate.
  if (Str(e, "look") == QLatin1String("banner")) {
    Plate(p, r, r.height() / 2, QColor(40, 60, 110, 230), QColor(20, 30, 70, 230), colors::kGold, 1.5);
  } else {
    DarkPlate(p, r, 8);
  }
  if (!text.isEmpty()) {
    // The label is shrunk by `FitFont`, from at most 22 px, until it fits inside 6/4 px margins.
    const QRectF box = r.adjusted(6, 4, -6, -4);
    OutlinedText(p, box, Qt::AlignCenter, text, FitFont(Hei(20, true), text, box.size(), 22), colors::kGold,
                 QColor(40, 20, 4), 1.2);
  }
  return {img};
}

// A crane over waves in a round badge: the club's emblem under the advert box.
void Crane(QPainter& p, const QPointF& c, qreal s) {
  // The crane is drawn in a 100-unit box centred on `c` and scaled so 100 units become `s` pixels.
  // `save`/`restore` keep the caller's transform.
  p.save();
  p.translate(c);
  p.scale(s / 100.0, s / 100.0);
  QPainterPath body;
  body.moveTo(-30, 10);
  body.cubicTo(-20, -10, 10, -14, 24, -4);
  body.cubicTo(34, 4, 30, 20, 10, 22);
  body.cubicTo(-6, 24, -22, 20, -30, 10);
  QPainterPath neck;
  neck.moveTo(18, -4);
  neck.cubicTo(26, -30, 20, -44, 30, -50);
  neck.cubicTo(36, -54, 42, -50, 40, -44);
  neck.cubicTo(34, -42, 30, -34, 28, -6);
  QPainterPath wing;
  wing.moveTo(-20, 2);
  wing.cubicTo(-40, -30, -20, -46, 6, -38);
  wing.cubicTo(-6, -28, 0, -12, 10, -4);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.setBrush(Qt::white);
  // Body and neck are united so one outline goes round both, with no seam where they overlap.
  p.drawPath(body.united(neck));
  p.setBrush(QColor(236, 236, 240));
  p.drawPath(wing);
  p.setBrush(QColor(30, 30, 30));
  QPainterPath tail;
  tail.moveTo(-30, 10);
  tail.lineTo(-44, 20);
  tail.lineTo(-26, 18);
  tail.closeSubpath();
  p.drawPath(tail);
  p.setPen(Qt::NoPen);
  p.setBrush(colors::kRed);
  p.drawEllipse(QPointF(36, -50), 4.5, 4);
  // The bill and both legs share this round-capped grey pen.
  p.setPen(QPen(QColor(60, 60, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(42, -46), QPointF(56, -40));
  p.drawLine(QPointF(-4, 22), QPointF(-8, 46));
  p.drawLine(QPointF(8, 22), QPointF(10, 46));
  p.restore();
}

Frames PaintBird(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const QRectF r(1, 1, e.size.width() - 2, e.size.height() - 2);
  // The gradient centre sits 20% of the height above the middle, so the badge is lighter near the
  // top.
  QRadialGradient g(r.center() - QPointF(0, r.height() * 0.2), r.width() * 0.7);
  g.setColorAt(0, QColor(120, 190, 230));
  g.setColorAt(1, QColor(30, 80, 140));
  p.setPen(QPen(colors::kGold, 2));
  p.setBrush(g);
  p.drawRoundedRect(r, 10, 10);
  QPainterPath waves;
  for (int i = 0; i < 3; ++i) {
    // Three wave rows, 5 px apart, the lowest 8 px above the bottom. Each 8 px step is two
    // quadratic halves, a crest then a trough.
    const qreal y = r.bottom() - 8 - i * 5;
    waves.moveTo(r.left() + 4, y);
    for (qreal x = r.left() + 4; x <= r.right() - 4; x += 8)
      waves.quadTo(x + 2, y - 3, x + 4, y), waves.quadTo(x + 6, y + 3, x + 8, y);
  }
  p.setPen(QPen(QColor(220, 240, 255, 160), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(waves);
  // The crane spans 62% of the badge width and sits slightly left of and below the centre.
  Crane(p, r.center() + QPointF(-2, 4), r.width() * 0.62);
  return {img};
}

Frames PaintIcon(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  // All measurements are fractions of the width, so the icon scales with its size.
  const qreal s = e.size.width();
  // Two fanned cards with the crane on the front one.
  p.save();
  // The back card is turned −14° and drawn first. The front card, turned +10°, is drawn over it.
  p.translate(s * 0.5, s * 0.55);
  p.rotate(-14);
  DrawCardBack(p, QRectF(-s * 0.3, -s * 0.42, s * 0.56, s * 0.76));
  p.restore();
  p.save();
  p.translate(s * 0.56, s * 0.5);
  p.rotate(10);
  const QRectF front(-s * 0.27, -s * 0.38, s * 0.54, s * 0.76);
  DrawBlankFace(p, front);
  // Suit 3 is drawn in ink on the front card's centre.
  p.fillPath(SuitPath(3, QPointF(0, 0), s * 0.36), colors::kInk);
  p.restore();
  return {img};
}

// The custom pointer: a pointing hand, its fingertip (the hot spot) at 12, 4.
Frames PaintHandPointer(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  // Coordinates are fixed pixels and do not scale with the entry's size.
  QPainterPath hand;
  hand.moveTo(10, 4);
  hand.cubicTo(10, 1.5, 14, 1.5, 14, 4);
  hand.lineTo(14, 14);
  hand.cubicTo(14, 12, 18, 12, 18, 14.5);
  hand.cubicTo(18, 12.5, 22, 12.5, 22, 15);
  hand.cubicTo(22, 13.5, 26, 13.5, 26, 16);
  hand.lineTo(26, 23);
  hand.cubicTo(26, 27, 23, 30, 19, 30);
  hand.lineTo(15, 30);
  hand.cubicTo(12, 30, 10, 28, 8, 25);
  hand.lineTo(4, 19);
  hand.cubicTo(3, 17, 6, 15, 8, 17);
  hand.lineTo(10, 19);
  hand.closeSubpath();
  p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(hand);
  p.setPen(QPen(Qt::black, 1));
  // Two short lines mark the gaps between the folded fingers.
  p.drawLine(QPointF(18, 15), QPointF(18, 21));
  p.drawLine(QPointF(22, 16), QPointF(22, 21));
  return {img};
}

// The small marks beside the message lines that open the chat log.
Frames PaintChatMark(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const QRectF r(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
  Plate(p, r, r.height() / 2, QColor(120, 200, 220), QColor(40, 110, 140), QColor(10, 50, 70), 1);
  // `arrow=up` points the triangle up. Any other value, or none, points it down.
  const bool up = Str(e, "arrow") == QLatin1String("up");
  QPainterPath arrow;
  // The triangle is as wide as the plate is high, with `w` half of that, and 0.56 of the plate
  // high.
  const qreal cx = r.center().x(), cy = r.center().y(), h = r.height() * 0.28, w = r.height() * 0.5;
  arrow.moveTo(cx - w, up ? cy + h : cy - h);
  arrow.lineTo(cx + w, up ? cy + h : cy - h);
  arrow.lineTo(cx, up ? cy - h : cy + h);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(arrow);
  return {img};
}

// The frame laid over a played wild card: a gold glow round the edge, the
// card showing through the middle.
Frames PaintWildFrame(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  // The 3 px stroke is inset by 1.5 px, so its outer edge touches the canvas edge. The middle
  // stays transparent for the card to show through.
  const QRectF r(1.5, 1.5, e.size.width() - 3, e.size.height() - 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 200, 40), 3));
  p.drawRoundedRect(r, 7, 7);
  p.setPen(QPen(QColor(255, 250, 190), 1));
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 5, 5);
  // The mark sits in a 24 × 18 box at the bottom right, inside the frame.
  OutlinedText(p, QRectF(r.right() - 26, r.bottom() - 20, 24, 18), Qt::AlignCenter, QStringLiteral("蔚"),
               Hei(14, true), colors::kRed, QColor(255, 230, 120), 1.5);
  return {img};
}

// A closed treasure box.
Frames PaintChest(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const qreal w = e.size.width(), h = e.size.height();
  // The lid takes the top 38% of the height. The body starts 2 px below that and stops 2 px short
  // of the bottom.
  const QRectF lid(3, 4, w - 6, h * 0.38), box(3, h * 0.38 + 2, w - 6, h * 0.58 - 4);
  Plate(p, lid, 8, QColor(190, 110, 50), QColor(130, 64, 24), QColor(70, 30, 8), 1.5);
  Plate(p, box, 4, QColor(170, 96, 40), QColor(100, 50, 18), QColor(70, 30, 8), 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(colors::kGold);
  // Two 5 px gold straps at 20% and 80% of the width run over both lid and body.
  p.drawRect(QRectF(w * 0.2, 4, 5, h - 8));
  p.drawRect(QRectF(w * 0.8 - 5, 4, 5, h - 8));
  p.setPen(QPen(QColor(110, 70, 10), 1));
  // The lock straddles the seam between lid and body.
  p.drawRoundedRect(QRectF(w / 2 - 6, lid.bottom() - 5, 12, 13), 2, 2);
  return {img};
}

// Each line registers a painter under the name inventory entries use to pick it. Registration
// happens during static initialization, before `main` looks painters up.
TC_PAINTER("location", PaintLocation);
TC_PAINTER("vesko", PaintVesko);
TC_PAINTER("stakeplate", PaintStakePlate);
TC_PAINTER("labelplate", PaintLabelPlate);
TC_PAINTER("bird", PaintBird);
TC_PAINTER("icon", PaintIcon);
TC_PAINTER("handpointer", PaintHandPointer);
TC_PAINTER("chatmark", PaintChatMark);
TC_PAINTER("wildframe", PaintWildFrame);
TC_PAINTER("chest", PaintChest);

}  // namespace

}  // namespace paint
