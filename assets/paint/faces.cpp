// Portraits of the players, the ready marks and the landlord markers.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/paint/painter.h"

namespace paint {

namespace {

// A portrait's look. female also decides which hair styles draw long hair, a bun or a clip, and
// whether earrings can appear.
struct Person {
  bool female;
  QColor skin, hair, clothes, background;
  // In DrawPerson, style 1 gives shorter long hair and a clip, style 3 a bun with no long hair,
  // and style 4 a deeper fringe. Styles 1 and 3 change only female portraits.
  int hairStyle;  // 0..4
  bool glasses, hat, earrings;
};

// Twenty players: m1..m10 (numbers 0..9) and w1..w10 (10..19), each a little
// different in hair, clothes and accessories.
Person PersonFor(int n) {
  // Numbers 10 and up are female, and k = n % 10 is the index within each set of ten.
  const bool female = n >= 10;
  const int k = n % 10;
  const QColor skins[] = {QColor(252, 220, 190), QColor(240, 200, 160), QColor(226, 184, 146),
                          QColor(250, 210, 176)};
  const QColor hairs[] = {QColor(30, 24, 20), QColor(70, 44, 24), QColor(20, 20, 30), QColor(110, 70, 30),
                          QColor(50, 30, 20)};
  const QColor clothes[] = {QColor(40, 90, 170),  QColor(180, 40, 40),  QColor(40, 140, 80),
                            QColor(120, 60, 150), QColor(220, 130, 30), QColor(30, 120, 140),
                            QColor(90, 90, 100),  QColor(200, 70, 120), QColor(60, 60, 160),
                            QColor(150, 100, 40)};
  const QColor backs[] = {QColor(150, 200, 240), QColor(250, 210, 140), QColor(180, 230, 180),
                          QColor(230, 190, 230), QColor(250, 230, 170)};
  // Each field mixes k with a different multiplier and a female offset, so the palettes repeat on
  // different cycles. For example n = 13 gives female, k = 3: skins[3], hairs[0], clothes[4],
  // backs[0], style 3 (a bun), no glasses, no hat, and no earrings since 3 % 3 = 0. n = 3 gives a
  // man with hairs[4], clothes[1], backs[3] and glasses.
  return {female,
          skins[k % 4],
          hairs[(k * 3 + (female ? 1 : 0)) % 5],
          clothes[(k * 7 + (female ? 3 : 0)) % 10],
          backs[(k + (female ? 2 : 0)) % 5],
          k % 5,
          !female && (k == 3 || k == 8),
          !female && (k == 6),
          female && (k % 3 == 1)};
}

// The parts are painted back to front, each covering the previous ones: background, shoulders,
// long hair, neck, face, hair top, hat, then the features.
void DrawPerson(QPainter& p, const Person& who, const QRectF& r) {
  // Background and shoulders.
  QRadialGradient bg(r.center() - QPointF(0, r.height() * 0.2), r.width() * 0.8);
  bg.setColorAt(0, who.background.lighter(115));
  bg.setColorAt(1, who.background.darker(125));
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawRoundedRect(r, 8, 8);
  // The save matters: restore at the end drops the clip, so the gold frame is drawn unclipped over
  // the edge.
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(r, 8, 8);
  p.setClipPath(clip);
  const qreal cx = r.center().x(), w = r.width(), h = r.height();
  const qreal faceTop = r.top() + h * 0.2, faceH = h * 0.5, faceW = w * 0.46;
  p.setBrush(who.clothes);
  // The shoulder ellipse is centred below r, so only its top shows inside the clip.
  p.drawEllipse(QPointF(cx, r.bottom() + h * 0.08), w * 0.48, h * 0.3);
  p.setBrush(who.clothes.lighter(140));
  p.drawRect(QRectF(cx - w * 0.07, r.bottom() - h * 0.2, w * 0.14, h * 0.2));
  // Long hair behind the face.
  if (who.female && who.hairStyle != 3) {
    p.setBrush(who.hair);
    p.drawRoundedRect(
        QRectF(cx - faceW * 0.7, faceTop - h * 0.02, faceW * 1.4, faceH * (who.hairStyle == 1 ? 1.0 : 1.35)),
        faceW * 0.5, faceW * 0.5);
  }
  // Neck and face.
  p.setBrush(who.skin.darker(108));
  // The neck is painted before the face, so its top is covered by the chin.
  p.drawRect(QRectF(cx - w * 0.08, faceTop + faceH * 0.8, w * 0.16, h * 0.14));
  p.setBrush(who.skin);
  p.drawEllipse(QRectF(cx - faceW / 2, faceTop, faceW, faceH));
  // Hair on top.
  p.setBrush(who.hair);
  QPainterPath hair;
  const QRectF head(cx - faceW / 2 - 2, faceTop - h * 0.06, faceW + 4, faceH * 0.62);
  hair.moveTo(head.left(), head.center().y() + head.height() * 0.2);
  // The sweep goes from the left edge over the top to the right edge of head. The quadTo then
  // closes the shape with a fringe whose low point is 0.22 faceH into the face, or 0.34 for style
  // 4.
  hair.arcTo(head, 180, -180);
  hair.lineTo(head.right() - 2, head.center().y() + head.height() * 0.05);
  hair.quadTo(cx, faceTop + faceH * (who.hairStyle == 4 ? 0.34 : 0.22), head.left() + 2,
              head.center().y() + head.height() * 0.05);
  hair.closeSubpath();
  p.drawPath(hair);
  if (who.female && who.hairStyle == 3) {  // a bun
    p.drawEllipse(QPointF(cx, faceTop - h * 0.06), w * 0.11, w * 0.1);
  }
  if (who.hat) {
    p.setBrush(QColor(200, 40, 40));
    p.drawChord(QRectF(cx - faceW * 0.6, faceTop - h * 0.1, faceW * 1.2, faceH * 0.62), 0, 180 * 16);
    p.drawRect(QRectF(cx - faceW * 0.1, faceTop + faceH * 0.14, faceW * 0.75, h * 0.04));
  }
  // Eyes, cheeks and a smile.
  const qreal eyeY = faceTop + faceH * 0.5;
  p.setBrush(QColor(40, 30, 30));
  p.drawEllipse(QPointF(cx - faceW * 0.2, eyeY), w * 0.028, h * 0.032);
  p.drawEllipse(QPointF(cx + faceW * 0.2, eyeY), w * 0.028, h * 0.032);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(cx - faceW * 0.2 + 1, eyeY - 1), w * 0.008, h * 0.009);
  p.drawEllipse(QPointF(cx + faceW * 0.2 + 1, eyeY - 1), w * 0.008, h * 0.009);
  p.setBrush(QColor(255, 120, 120, 90));
  p.drawEllipse(QPointF(cx - faceW * 0.3, eyeY + faceH * 0.14), w * 0.05, h * 0.025);
  p.drawEllipse(QPointF(cx + faceW * 0.3, eyeY + faceH * 0.14), w * 0.05, h * 0.025);
  // The smile line is at least 1 pixel wide and grows with the portrait, for example 2 for a width
  // of 120.
  p.setPen(QPen(QColor(150, 60, 50), qMax(1.0, w / 60), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The arc runs from 200 to 340 degrees, the lower part of the ellipse, which reads as a smile.
  p.drawArc(QRectF(cx - faceW * 0.16, eyeY + faceH * 0.08, faceW * 0.32, faceH * 0.22), 200 * 16, 140 * 16);
  if (who.glasses) {
    p.setPen(QPen(QColor(30, 30, 30), qMax(1.0, w / 70)));
    p.drawEllipse(QPointF(cx - faceW * 0.2, eyeY), w * 0.07, h * 0.055);
    p.drawEllipse(QPointF(cx + faceW * 0.2, eyeY), w * 0.07, h * 0.055);
    // The bridge joins the inner edges of the two lenses, each w*0.07 from its eye centre.
    p.drawLine(QPointF(cx - faceW * 0.2 + w * 0.07, eyeY), QPointF(cx + faceW * 0.2 - w * 0.07, eyeY));
  }
  if (who.earrings) {
    p.setPen(Qt::NoPen);
    p.setBrush(colors::kGold);
    p.drawEllipse(QPointF(cx - faceW * 0.5, eyeY + faceH * 0.2), w * 0.025, w * 0.025);
    p.drawEllipse(QPointF(cx + faceW * 0.5, eyeY + faceH * 0.2), w * 0.025, w * 0.025);
  }
  if (who.female && who.hairStyle == 1) {  // a hair clip
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 100, 150));
    p.drawEllipse(QPointF(cx + faceW * 0.32, faceTop + faceH * 0.1), w * 0.05, w * 0.04);
  }
  p.restore();
  p.setPen(QPen(colors::kGold, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

Frames PaintAvatar(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  DrawPerson(p, PersonFor(Int(e, "n")), QRectF(1, 1, e.size.width() - 2, e.size.height() - 2));
  return {img};
}

// The ready mark: a plate with a tick and 准备, in bronze, silver or gold by
// the player's gold.
Frames PaintReady(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  // tier picks entry 0, 1 or 2 from each of the three colour arrays below.
  const int tier = Int(e, "tier");
  const QColor tops[] = {QColor(120, 210, 100), QColor(226, 230, 240), QColor(255, 222, 110)};
  const QColor bottoms[] = {QColor(30, 130, 40), QColor(140, 146, 160), QColor(200, 140, 20)};
  const QColor borders[] = {QColor(10, 70, 10), QColor(70, 74, 90), QColor(120, 70, 0)};
  // The 0.75 inset is half the plate's 1.5 border, keeping the border inside the canvas.
  const QRectF r(0.75, 0.75, e.size.width() - 1.5, e.size.height() - 1.5);
  // A radius of half the height rounds the plate's ends fully.
  Plate(p, r, r.height() / 2, tops[tier], bottoms[tier], borders[tier], 1.5);
  QPainterPath tick;
  // The tick uses fixed pixel coordinates, not the canvas size. It fills about the first 25
  // pixels, and the text box starts at x = 25.
  tick.moveTo(9, 15);
  tick.lineTo(14, 21);
  tick.lineTo(23, 8);
  p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
  p.setPen(QPen(borders[tier], 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  OutlinedText(p, QRectF(25, 0, e.size.width() - 28, e.size.height()), Qt::AlignCenter,
               QStringLiteral("准备"), Hei(16, true), Qt::white, borders[tier], 1.5);
  return {img};
}

// The landlord marker: a little landlord in a round cap with a gold ingot.
Frames PaintLandlord(const assets::PictureEntry& e) {
  QImage img = Canvas(e);
  QPainter p(&img);
  Begin(p);
  // Any sex value other than "female", including a missing one, draws the male marker.
  const bool female = Str(e, "sex") == QLatin1String("female");
  const qreal w = e.size.width(), h = e.size.height();
  const QColor robe = female ? QColor(200, 40, 60) : QColor(40, 80, 170);
  p.setPen(QPen(QColor(40, 20, 10), 1.2));
  // Robe.
  QPainterPath body;
  body.moveTo(w * 0.16, h * 0.92);
  body.quadTo(w * 0.18, h * 0.5, w * 0.5, h * 0.46);
  body.quadTo(w * 0.82, h * 0.5, w * 0.84, h * 0.92);
  body.closeSubpath();
  p.setBrush(robe);
  p.drawPath(body);
  p.setBrush(colors::kGold);
  p.drawRect(QRectF(w * 0.2, h * 0.7, w * 0.6, h * 0.05));
  // Head.
  p.setBrush(QColor(252, 220, 186));
  p.drawEllipse(QPointF(w * 0.5, h * 0.34), w * 0.22, h * 0.15);
  if (female) {
    p.setBrush(QColor(30, 24, 20));
    p.drawEllipse(QPointF(w * 0.5, h * 0.16), w * 0.14, h * 0.07);
    p.drawChord(QRectF(w * 0.27, h * 0.18, w * 0.46, h * 0.18), 0, 180 * 16);
    p.setBrush(colors::kGold);
    p.drawEllipse(QPointF(w * 0.62, h * 0.15), w * 0.04, w * 0.04);
  } else {
    // The round landlord's cap with a jewel.
    p.setBrush(QColor(30, 24, 30));
    p.drawChord(QRectF(w * 0.26, h * 0.13, w * 0.48, h * 0.2), 0, 180 * 16);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(w * 0.5, h * 0.14), w * 0.045, w * 0.045);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 30));
  // The eyes are fixed-size dots in pixels and do not scale with the canvas.
  p.drawEllipse(QPointF(w * 0.42, h * 0.35), 1.4, 1.6);
  p.drawEllipse(QPointF(w * 0.58, h * 0.35), 1.4, 1.6);
  p.setPen(QPen(QColor(150, 60, 50), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(w * 0.42, h * 0.36, w * 0.16, h * 0.06), 200 * 16, 140 * 16);
  // A gold ingot held in front.
  QPainterPath ingot;
  ingot.moveTo(w * 0.3, h * 0.58);
  ingot.quadTo(w * 0.5, h * 0.66, w * 0.7, h * 0.58);
  ingot.lineTo(w * 0.64, h * 0.68);
  ingot.quadTo(w * 0.5, h * 0.71, w * 0.36, h * 0.68);
  ingot.closeSubpath();
  p.setPen(QPen(colors::kGoldDark, 1));
  p.setBrush(colors::kGold);
  p.drawPath(ingot);
  // The word 地主 on a red tag below.
  const QRectF tag(w * 0.08, h * 0.84, w * 0.84, h * 0.15);
  Plate(p, tag, 3, QColor(230, 50, 40), QColor(160, 20, 20), colors::kGold, 1);
  OutlinedText(p, tag, Qt::AlignCenter, QStringLiteral("地主"), Hei(h * 0.12, true), colors::kGold,
               QColor(90, 0, 0), 0.8);
  return {img};
}

TC_PAINTER("avatar", PaintAvatar);
TC_PAINTER("ready", PaintReady);
TC_PAINTER("landlord", PaintLandlord);

}  // namespace

}  // namespace paint
