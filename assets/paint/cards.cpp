// Card faces (big and reduced), small cards, jokers, backs and the deck.
#include "assets/paint/cards.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "assets/paint/painter.h"

namespace paint {

namespace {

// Suit shapes in a box of -50..50, centred on the origin.
QPainterPath UnitSuit(int suit) {
  // Suit 0 is a diamond, 2 a heart, 3 a spade and any other value a club; y grows downward, so the
  // heart's point at y 46 is at the bottom.
  QPainterPath s;
  switch (suit) {
    case 0:  // diamond
      s.moveTo(0, -50);
      s.quadTo(14, -18, 38, 0);
      s.quadTo(14, 18, 0, 50);
      s.quadTo(-14, 18, -38, 0);
      s.quadTo(-14, -18, 0, -50);
      break;
    case 2:  // heart
      s.moveTo(0, 46);
      s.cubicTo(-16, 30, -50, 8, -50, -18);
      s.cubicTo(-50, -38, -36, -48, -24, -48);
      s.cubicTo(-12, -48, -3, -40, 0, -29);
      s.cubicTo(3, -40, 12, -48, 24, -48);
      s.cubicTo(36, -48, 50, -38, 50, -18);
      s.cubicTo(50, 8, 16, 30, 0, 46);
      break;
    case 3: {  // spade: an upside-down heart on a stem
      s.moveTo(0, -50);
      s.cubicTo(-16, -32, -48, -14, -48, 10);
      s.cubicTo(-48, 28, -34, 36, -22, 36);
      s.cubicTo(-12, 36, -5, 30, -2, 24);
      s.quadTo(-6, 40, -16, 50);
      s.lineTo(16, 50);
      s.quadTo(6, 40, 2, 24);
      s.cubicTo(5, 30, 12, 36, 22, 36);
      s.cubicTo(34, 36, 48, 28, 48, 10);
      s.cubicTo(48, -14, 16, -32, 0, -50);
      break;
    }
    default: {  // club: three leaves on a stem
      // Winding fill keeps the overlaps of leaves and stem filled; the default odd-even rule would
      // cut holes there.
      s.setFillRule(Qt::WindingFill);
      s.addEllipse(QPointF(0, -24), 21, 21);
      s.addEllipse(QPointF(-24, 10), 21, 21);
      s.addEllipse(QPointF(24, 10), 21, 21);
      // A small disc closes the gap where the three leaves meet.
      s.addEllipse(QPointF(0, 4), 10, 10);
      QPainterPath stem;
      stem.moveTo(-3, 6);
      stem.quadTo(-5, 38, -17, 50);
      stem.lineTo(17, 50);
      stem.quadTo(5, 38, 3, 6);
      stem.closeSubpath();
      s.addPath(stem);
      // simplified() merges ellipses and stem into one outline for SuitPath to transform.
      s = s.simplified();
      break;
    }
  }
  return s;
}

// PaintCard scales this grid to the picture, so a 46 by 61 picture draws every coordinate at half
// size.
constexpr qreal kFaceW = 92, kFaceH = 122;  // the design grid of a big face

// size is the width the 100-unit suit box is scaled to, so size 16 spans 16 units.
void Pip(QPainter& p, int suit, const QPointF& c, qreal size, bool flip) {
  p.fillPath(SuitPath(suit, c, size, flip), SuitColor(suit));
}

// Corner index: rank over a small suit, and the same turned round at the
// opposite corner.
void CornerIndex(QPainter& p, const QRectF& card, const QString& rank, int suit, qreal rankPx, qreal suitPx,
                 qreal inset) {
  // "10" is the only two-character rank, so its font shrinks to 86% to fit the same box.
  const QFont font = rank == QLatin1String("10") ? Serif(rankPx * 0.86, true) : Serif(rankPx, true);
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    // The second pass turns the drawing 180 degrees about the card centre, putting the copy at the
    // bottom-right corner upside down.
    if (turn == 1) {
      p.translate(card.center());
      p.rotate(180);
      p.translate(-card.center());
    }
    const QRectF box(card.left() + inset - rankPx * 0.1, card.top() + inset * 0.6, rankPx * 1.25,
                     rankPx * 1.1);
    p.setPen(SuitColor(suit));
    p.setFont(font);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, rank);
    Pip(p, suit, QPointF(box.center().x(), box.bottom() + suitPx * 0.55), suitPx, false);
    p.restore();
  }
}

// The standard pip layouts, in columns (0 left, 1 centre, 2 right) and rows 0..1.
QVector<QPointF> PipLayout(int count) {
  // x is a column 0..2 and y a fraction of the height; PaintCard maps x/2 and y onto its pip area.
  // t and s are thirds and sixths for the nine and ten. A count without a layout gets one centred
  // pip.
  const qreal t = 1.0 / 3, s = 1.0 / 6;
  switch (count) {
    case 2:
      return {{1, 0}, {1, 1}};
    case 3:
      return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4:
      return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5:
      return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6:
      return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7:
      return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8:
      return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
      return {{0, 0}, {2, 0}, {0, t}, {2, t}, {1, 0.5}, {0, 2 * t}, {2, 2 * t}, {0, 1}, {2, 1}};
    case 10:
      return {{0, 0}, {2, 0}, {1, s}, {0, t}, {2, t}, {0, 2 * t}, {2, 2 * t}, {1, 1 - s}, {0, 1}, {2, 1}};
    default:
      return {{1, 0.5}};
  }
}

void Crown(QPainter& p, const QPointF& c, qreal w, const QColor& color) {
  QPainterPath crown;
  // The crown is w wide and 0.55 w tall, centred on c; both sides and the middle rise above two
  // inner notches.
  const qreal h = w * 0.55;
  crown.moveTo(c.x() - w / 2, c.y() + h / 2);
  crown.lineTo(c.x() - w / 2, c.y() - h / 4);
  crown.lineTo(c.x() - w / 4, c.y() + h / 8);
  crown.lineTo(c.x(), c.y() - h / 2);
  crown.lineTo(c.x() + w / 4, c.y() + h / 8);
  crown.lineTo(c.x() + w / 2, c.y() - h / 4);
  crown.lineTo(c.x() + w / 2, c.y() + h / 2);
  crown.closeSubpath();
  p.save();
  p.setPen(QPen(colors::kGoldDark, 0.8));
  p.setBrush(color);
  p.drawPath(crown);
  p.restore();
}

// Court cards show their letter large in a gilded frame, with the suit and a
// crown (king, queen) or a plume (jack).
void CourtCentre(QPainter& p, const QRectF& inner, int rank, int suit) {
  QLinearGradient g(inner.topLeft(), inner.bottomRight());
  g.setColorAt(0, QColor(255, 246, 214));
  g.setColorAt(1, QColor(244, 224, 170));
  p.setPen(QPen(colors::kGoldDark, 1.2));
  p.setBrush(g);
  p.drawRoundedRect(inner, 4, 4);
  p.setPen(QPen(SuitColor(suit).lighter(150), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(inner.adjusted(3, 3, -3, -3), 3, 3);
  const QString letter = RankText(rank);
  OutlinedText(p, inner.adjusted(0, inner.height() * 0.12, 0, -inner.height() * 0.1), Qt::AlignCenter, letter,
               Serif(inner.height() * 0.48, true), SuitColor(suit), QColor(255, 255, 255), 1.2);
  const QPointF top(inner.center().x(), inner.top() + inner.height() * 0.16);
  // A jack (11) gets a suit pip on top, a queen a smaller pale crown and a king (13) a wider gold
  // one.
  if (rank == 11) {
    Pip(p, suit, top, inner.width() * 0.22, false);
  } else {
    Crown(p, top, inner.width() * (rank == 13 ? 0.46 : 0.36),
          rank == 13 ? colors::kGold : QColor(236, 204, 120));
  }
  // The lower suit is turned round, as on a printed court card.
  Pip(p, suit, QPointF(inner.center().x(), inner.bottom() - inner.height() * 0.14), inner.width() * 0.2,
      true);
}

void JokerFace(QPainter& p, const QRectF& card, bool big, bool small) {
  // big picks red ink and a gold star; small means a small-card picture, with larger letters and
  // star relative to the card and no Chinese label.
  const QColor ink = big ? colors::kRed : colors::kInk;
  // The word JOKER down the corner, as on printed jokers.
  const qreal letterPx = small ? card.height() * 0.105 : card.height() * 0.095;
  const QFont font = Sans(letterPx, true);
  const QString word = QStringLiteral("JOKER");
  p.setPen(ink);
  p.setFont(font);
  for (int i = 0; i < word.size(); ++i) {
    // Letters stack down the left edge, each box 1.02 letter heights below the last.
    const QRectF box(card.left() + card.width() * 0.05,
                     card.top() + card.height() * 0.05 + i * letterPx * 1.02, letterPx * 1.1, letterPx * 1.1);
    p.drawText(box, Qt::AlignCenter, word.mid(i, 1));
  }
  // A jester's star in the middle; the big joker's is gold and red, the
  // small one's silver and black.
  const QPointF c(card.center().x() + card.width() * 0.08, card.center().y() + card.height() * 0.06);
  const qreal r = qMin(card.width(), card.height()) * (small ? 0.3 : 0.28);
  const QPainterPath star = StarPath(c, r, 5, 0.45, -M_PI / 2);
  QRadialGradient rg(c, r);
  rg.setColorAt(0, big ? QColor(255, 240, 150) : QColor(250, 250, 250));
  rg.setColorAt(1, big ? QColor(230, 150, 30) : QColor(150, 150, 160));
  p.setPen(QPen(ink, qMax(1.0, r * 0.06)));
  p.setBrush(rg);
  p.drawPath(star);
  if (!small) {
    const QString label = big ? QStringLiteral("大王") : QStringLiteral("小王");
    OutlinedText(p,
                 QRectF(card.left(), card.bottom() - card.height() * 0.26, card.width() - card.width() * 0.06,
                        card.height() * 0.2),
                 Qt::AlignRight | Qt::AlignVCenter, label, Hei(card.height() * 0.14, true), ink, Qt::white,
                 1);
  }
}

Frames PaintCard(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  p.scale(e.size.width() / kFaceW, e.size.height() / kFaceH);
  const QRectF card(0.5, 0.5, kFaceW - 1, kFaceH - 1);
  DrawBlankFace(p, card);
  const QString joker = Str(e, "joker");
  // Any non-empty joker value draws a joker: "big" the big one, anything else the small one.
  if (!joker.isEmpty()) {
    JokerFace(p, card, joker == QLatin1String("big"), false);
    return {img};
  }
  const int rank = Int(e, "rank"), suit = Int(e, "suit");
  CornerIndex(p, card, RankText(rank), suit, 16, 10, 5.5);
  const QRectF inner(23, 13, kFaceW - 46, kFaceH - 26);
  if (rank >= 11 && rank <= 13) {
    CourtCentre(p, inner.adjusted(-3, 1, 3, -1), rank, suit);
  } else if (rank == 14) {
    Pip(p, suit, inner.center(), 40, false);
  } else {
    // The two (rank 15) uses the two-pip layout; ranks 3..10 use as many pips as their number.
    const int count = rank == 15 ? 2 : rank;
    // Nine and ten pips are smaller so the crowded columns fit.
    const qreal pip = count >= 9 ? 14 : 16;
    // The inset of half a pip plus one keeps pips at columns 0 or 2 and rows 0 or 1 inside inner.
    const QRectF area = inner.adjusted(pip / 2 + 1, pip / 2 + 1, -pip / 2 - 1, -pip / 2 - 1);
    for (const QPointF& pos : PipLayout(count)) {
      // Example: the four's pip at (2, 1) lands on the area's right and bottom edges; the seven's
      // (1, 0.25) sits centred a quarter down.
      const QPointF c(area.left() + area.width() * pos.x() / 2, area.top() + area.height() * pos.y());
      // Pips below the middle are turned round; those on the 0.5 row stay upright.
      Pip(p, suit, c, pip, pos.y() > 0.55);
    }
  }
  return {img};
}

Frames PaintSmallCard(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  // Small cards are drawn in picture pixels, with a fixed index box at the top left and a large
  // pip anchored 15 and 17 pixels from the bottom right.
  const QRectF card(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
  DrawBlankFace(p, card);
  const QString joker = Str(e, "joker");
  if (!joker.isEmpty()) {
    JokerFace(p, card, joker == QLatin1String("big"), true);
    return {img};
  }
  const int rank = Int(e, "rank"), suit = Int(e, "suit");
  const QString text = RankText(rank);
  p.setPen(SuitColor(suit));
  p.setFont(text.size() > 1 ? Serif(13, true) : Serif(15, true));
  const QRectF box(2, 1, 18, 17);
  p.drawText(box, Qt::AlignCenter, text);
  Pip(p, suit, QPointF(box.center().x(), box.bottom() + 6), 10, false);
  Pip(p, suit, QPointF(card.right() - 15, card.bottom() - 17), 22, false);
  return {img};
}

Frames PaintCardBack(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  DrawCardBack(p, QRectF(0.5, 0.5, e.size.width() - 1, e.size.height() - 1));
  return {img};
}

// The deal deck: a few backs stacked with a small offset.
Frames PaintDeck(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const int layers = 5;
  // Each card is layers + 1 pixels smaller than the picture so the offset stack fits.
  const QSizeF card(e.size.width() - layers - 1, e.size.height() - layers - 1);
  // Drawing from i = 5 down to 0 paints the back at i = 0 last, on top; each layer moves one pixel
  // left and down, from (5.5, 0.5) to (0.5, 5.5).
  for (int i = layers; i >= 0; --i) {
    const QRectF r(QPointF(0.5 + i, 0.5 + (layers - i)), card);
    if (i > 0) {
      p.setPen(QPen(QColor(120, 110, 100), 1));
      p.setBrush(QColor(246, 242, 232));
      p.drawRoundedRect(r, 6, 6);
    } else {
      DrawCardBack(p, r);
    }
  }
  return {img};
}

// A wild card of the wild-card panel: a face marked with the gold star of 蔚可.
Frames PaintWildCard(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const QRectF card(0.5, 0.5, e.size.width() - 1, e.size.height() - 1);
  DrawBlankFace(p, card);
  const QPointF c = card.center() - QPointF(0, card.height() * 0.08);
  const qreal r = card.width() * 0.34;
  const QPainterPath star = StarPath(c, r, 5, 0.45, -M_PI / 2);
  p.setPen(QPen(colors::kGoldDark, 1));
  p.setBrush(colors::kGold);
  p.drawPath(star);
  OutlinedText(
      p, QRectF(card.left(), card.bottom() - card.height() * 0.32, card.width(), card.height() * 0.26),
      Qt::AlignCenter, QStringLiteral("蔚可"), Hei(card.height() * 0.2, true), colors::kRed, Qt::white, 1);
  return {img};
}

TC_PAINTER("card", PaintCard);
TC_PAINTER("smallcard", PaintSmallCard);
TC_PAINTER("cardback", PaintCardBack);
TC_PAINTER("deck", PaintDeck);
TC_PAINTER("wildcard", PaintWildCard);

}  // namespace

// QTransform applies the last-set step first, so each point is scaled by size/100, turned if
// upsideDown, then moved to centre: with size 16 the diamond's top at y -50 ends 8 above centre.
QPainterPath SuitPath(int suit, const QPointF& centre, qreal size, bool upsideDown) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  if (upsideDown) t.rotate(180);
  t.scale(size / 100.0, size / 100.0);
  return t.map(UnitSuit(suit));
}

// Diamonds and hearts are red; every other suit value uses ink.
QColor SuitColor(int suit) { return suit == 0 || suit == 2 ? colors::kRed : colors::kInk; }

// Ranks 11..15 map to J, Q, K, A and 2; any other value prints as its number.
QString RankText(int rank) {
  switch (rank) {
    case 11:
      return QStringLiteral("J");
    case 12:
      return QStringLiteral("Q");
    case 13:
      return QStringLiteral("K");
    case 14:
      return QStringLiteral("A");
    case 15:
      return QStringLiteral("2");
    default:
      return QString::number(rank);
  }
}

void DrawBlankFace(QPainter& p, const QRectF& r) {
  // The corner radius is 7% of the width, never below 3.
  const qreal radius = qMax(3.0, r.width() * 0.07);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(240, 238, 230));
  p.save();
  p.setPen(QPen(QColor(96, 96, 104), 1));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  p.restore();
}

void DrawCardBack(QPainter& p, const QRectF& r) {
  const qreal radius = qMax(3.0, r.width() * 0.07);
  // save and restore also undo the clip path set below.
  p.save();
  p.setPen(QPen(QColor(90, 80, 80), 1));
  p.setBrush(QColor(252, 250, 244));
  p.drawRoundedRect(r, radius, radius);
  const qreal m = qMax(2.5, r.width() * 0.06);
  const QRectF inner = r.adjusted(m, m, -m, -m);
  QLinearGradient g(inner.topLeft(), inner.bottomRight());
  g.setColorAt(0, QColor(168, 30, 40));
  g.setColorAt(1, QColor(112, 14, 26));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
  // A lattice of thin diagonal lines, clipped to the inner field.
  QPainterPath clip;
  clip.addRoundedRect(inner, radius * 0.6, radius * 0.6);
  p.setClipPath(clip);
  p.setPen(QPen(QColor(214, 90, 90, 150), qMax(0.6, r.width() / 90)));
  const qreal step = qMax(4.0, r.width() / 9);
  // d runs from minus the inner height to width plus height so diagonals starting left of or
  // ending right of the field still cross it; each step draws one line each way, forming a diamond
  // lattice.
  for (qreal d = -inner.height(); d < inner.width() + inner.height(); d += step) {
    p.drawLine(QPointF(inner.left() + d, inner.top()),
               QPointF(inner.left() + d - inner.height(), inner.bottom()));
    p.drawLine(QPointF(inner.left() + d - inner.height(), inner.top()),
               QPointF(inner.left() + d, inner.bottom()));
  }
  // Clipping is switched off so the gold border and medallion are not cut to the field.
  p.setClipping(false);
  p.setPen(QPen(colors::kGold, qMax(0.8, r.width() / 60)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(inner.adjusted(1.5, 1.5, -1.5, -1.5), radius * 0.5, radius * 0.5);
  // The medallion with the crane character of the club's name.
  const QPointF c = inner.center();
  const qreal rw = inner.width() * 0.3, rh = inner.height() * 0.2;
  p.setPen(QPen(colors::kGold, qMax(0.8, r.width() / 70)));
  p.setBrush(QColor(120, 12, 24));
  p.drawEllipse(c, rw, rh);
  // The character is drawn only on backs at least 30 pixels wide.
  if (r.width() >= 30) {
    OutlinedText(p, QRectF(c.x() - rw, c.y() - rh, 2 * rw, 2 * rh), Qt::AlignCenter, QStringLiteral("鹤"),
                 Hei(rh * 1.35, true), colors::kGold, QColor(90, 10, 20), 0.6);
  }
  p.restore();
}

}  // namespace paint
