#pragma once
// Card drawing shared by the card faces, the fans and the other card pictures.
#include <QPainter>
#include <QPainterPath>

namespace paint {

// Suit number as in the card picture index: 0 diamonds, 1 clubs, 2 hearts, 3 spades.
QPainterPath SuitPath(int suit, const QPointF& centre, qreal size, bool upsideDown = false);
QColor SuitColor(int suit);
QString RankText(int rank);  // 3..10, J, Q, K, A (14), 2 (15)

// A card back filling r (a rounded card with a lattice and the crane medallion).
void DrawCardBack(QPainter& p, const QRectF& r);

// A blank face: the white card with its border, filling r.
void DrawBlankFace(QPainter& p, const QRectF& r);

}  // namespace paint
