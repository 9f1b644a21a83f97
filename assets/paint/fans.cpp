// The opponents' card-back fans: one picture per seat and number of cards.
#include <QTransform>

#include "assets/paint/cards.h"
#include "assets/paint/painter.h"

namespace paint {

namespace {

constexpr qreal kCardW = 78, kCardH = 103;  // a card of the fan before scaling
constexpr qreal kPivot = 3.0 * kCardH;      // distance of the cards from the fan's pivot
constexpr int kMostCards = 15;

// About one seventh of a card's width between neighbours, on a wide arc.
qreal Spread(int cards) { return 2.3 * (cards - 1); }

// The fan in its own frame: pivot at the origin, cards hanging towards +y.
QVector<QTransform> CardPlaces(int cards) {
  QVector<QTransform> places;
  const qreal spread = Spread(cards);
  for (int i = 0; i < cards; ++i) {
    // The last card drawn lies rightmost (in the top seat's frame), on top.
    const qreal angle = cards == 1 ? 0 : spread / 2 - spread * i / (cards - 1);
    QTransform t;
    t.rotate(angle);
    t.translate(-kCardW / 2, kPivot);
    places << t;
  }
  return places;
}

// Seats: the fan opens away from the player; the left seat's towards the
// right, the right seat's towards the left, the top seat's downwards.
QTransform SeatTurn(const QString& seat) {
  QTransform t;
  if (seat == QLatin1String("left"))
    t.rotate(-90);
  else if (seat == QLatin1String("right"))
    t.rotate(90);
  return t;
}

QRectF Bounds(int cards, const QTransform& turn) {
  QRectF bounds;
  for (const QTransform& place : CardPlaces(cards)) {
    const QRectF r = (place * turn).mapRect(QRectF(0, 0, kCardW, kCardH));
    bounds = bounds.isNull() ? r : bounds.united(r);
  }
  return bounds;
}

Frames PaintFan(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  const int cards = Int(e, "cards", 13);
  const QString seat = Str(e, "seat", QStringLiteral("top"));
  if (cards == 1) {
    // A single card lies flat: across for the side seats, upright at the top.
    const bool across = e.size.width() > e.size.height();
    p.translate(e.size.width() / 2.0, e.size.height() / 2.0);
    if (across) p.rotate(seat == QLatin1String("right") ? 90 : -90);
    const QSizeF s = across ? QSizeF(e.size.height() - 1, e.size.width() - 1) : QSizeF(e.size) - QSizeF(1, 1);
    DrawCardBack(p, QRectF(-s.width() / 2, -s.height() / 2, s.width(), s.height()));
    return {img};
  }
  const QTransform turn = SeatTurn(seat);
  // One scale for every count of a canvas, so the cards keep their size as the
  // fan shrinks.
  const QRectF widest = Bounds(kMostCards, turn);
  const qreal scale = qMin((e.size.width() - 2) / widest.width(), (e.size.height() - 2) / widest.height());
  const QRectF bounds = Bounds(cards, turn);
  QTransform view;
  view.translate(e.size.width() / 2.0, e.size.height() / 2.0);
  view.scale(scale, scale);
  view.translate(-bounds.center().x(), -bounds.center().y());
  for (const QTransform& place : CardPlaces(cards)) {
    p.setTransform(place * turn * view);
    DrawCardBack(p, QRectF(0, 0, kCardW, kCardH));
  }
  return {img};
}

TC_PAINTER("fan", PaintFan);

}  // namespace

}  // namespace paint
