/*
 * Holds a name-to-function table of picture painters, filled by `Registrar` objects during static
 * initialization and read by name lookups. Alongside it are the drawing helpers painters share.
 * Parameter readers take values from the entry's string map and fall back to defaults when a key
 * is missing or does not parse. Other helpers choose the matte colour, make transparent canvases
 * and fonts, draw outlined text, gradient plates and stars, and give position-seeded noise.
 */
#include "assets/paint/painter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>

namespace paint {

namespace {

// A function-local static, so the table exists before the first `Registrar` in any translation
// unit uses it.
QHash<QString, PainterFn>& Registry() {
  static QHash<QString, PainterFn> registry;
  return registry;
}

}  // namespace

// Registering a name a second time replaces the earlier function.
void RegisterPainter(const char* name, PainterFn fn) { Registry().insert(QString::fromLatin1(name), fn); }

// Unknown names give nullptr, which callers must test.
PainterFn FindPainter(const QString& name) { return Registry().value(name, nullptr); }

QStringList PainterNames() {
  QStringList names = Registry().keys();
  names.sort();
  return names;
}

QString Str(const assets::PictureEntry& e, const char* key, const QString& fallback) {
  return e.params.value(QString::fromLatin1(key), fallback);
}

int Int(const assets::PictureEntry& e, const char* key, int fallback) {
  bool ok = false;
  // Missing keys read as an empty string, which fails to parse and yields `fallback`. The same
  // holds for text that is not a number.
  const int v = Str(e, key).toInt(&ok);
  return ok ? v : fallback;
}

double Real(const assets::PictureEntry& e, const char* key, double fallback) {
  bool ok = false;
  const double v = Str(e, key).toDouble(&ok);
  return ok ? v : fallback;
}

QColor Color(const assets::PictureEntry& e, const char* key, const QColor& fallback) {
  const QString s = Str(e, key);
  if (s.isEmpty()) return fallback;
  const QColor c = QColor::fromString(s);
  return c.isValid() ? c : fallback;
}

// Known names map to fixed colours. Any other value is parsed as a colour string, and an
// unparsable one falls back to felt green, as a missing key does.
QRgb Matte(const assets::PictureEntry& e) {
  const QString m = Str(e, "matte", QStringLiteral("felt"));
  if (m == QLatin1String("felt")) return colors::kFelt.rgb();
  if (m == QLatin1String("feltblue")) return colors::kFeltBlue.rgb();
  if (m == QLatin1String("panel")) return colors::kPanel.rgb();
  if (m == QLatin1String("dialog")) return colors::kDialog.rgb();
  if (m == QLatin1String("white")) return qRgb(255, 255, 255);
  if (m == QLatin1String("grey")) return qRgb(212, 208, 200);
  const QColor c = QColor::fromString(m);
  return c.isValid() ? c.rgb() : colors::kFelt.rgb();
}

QImage Canvas(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  // Filled with transparent, so anything a painter leaves untouched becomes the GIF's transparent
  // index.
  img.fill(Qt::transparent);
  return img;
}

QImage Canvas(const assets::PictureEntry& e) { return Canvas(e.size); }

QFont Hei(qreal px, bool bold) {
  QFont f(QStringLiteral("WenQuanYi Micro Hei"));
  // The pixel size is rounded and kept at least 1, since Qt rejects a pixel size below 1.
  f.setPixelSize(qMax(1, qRound(px)));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QFont Serif(qreal px, bool bold) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(qMax(1, qRound(px)));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QFont Sans(qreal px, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(qMax(1, qRound(px)));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QFont FitFont(QFont font, const QString& text, const QSizeF& box, qreal maxPx) {
  // Tries whole pixel sizes from `maxPx` down to 5 and returns the first at which the text's
  // bounding box fits. With `maxPx` 22 that is 22, 21, and so on. If none fits, it falls back to
  // 5.
  for (int px = qRound(maxPx); px > 4; --px) {
    font.setPixelSize(px);
    const QRectF r =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text);
    if (r.width() <= box.width() && r.height() <= box.height()) return font;
  }
  font.setPixelSize(5);
  return font;
}

void OutlinedText(QPainter& p, const QRectF& box, int align, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, qreal outlineWidth) {
  const QFontMetricsF fm(font);
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Every line gets the font's full height, so multi-line text is centred or bottom-aligned as one
  // block.
  const qreal lineHeight = fm.height();
  const qreal total = lineHeight * lines.size();
  qreal y = box.top();
  if (align & Qt::AlignVCenter)
    y = box.center().y() - total / 2;
  else if (align & Qt::AlignBottom)
    y = box.bottom() - total;
  QPainterPath path;
  for (const QString& line : lines) {
    const qreal w = fm.horizontalAdvance(line);
    qreal x = box.left();
    if (align & Qt::AlignHCenter)
      x = box.center().x() - w / 2;
    else if (align & Qt::AlignRight)
      x = box.right() - w;
    // Glyph paths are placed by their baseline, one ascent below the line's top.
    path.addText(QPointF(x, y + fm.ascent()), font, line);
    y += lineHeight;
  }
  p.save();
  if (outlineWidth > 0) {
    // The stroke is centred on the glyph edge and doubled, so `outlineWidth` shows outside the
    // letters. The fill drawn next covers the inner half.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(outline);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

void Plate(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom,
           const QColor& border, qreal borderWidth) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  const qreal inset = borderWidth / 2;
  // Insetting by half the border keeps the whole stroke inside `r`.
  const QRectF body = r.adjusted(inset, inset, -inset, -inset);
  p.setPen(borderWidth > 0 ? QPen(border, borderWidth) : Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(body, radius, radius);
  // A light line just inside the top edge gives the plate some depth.
  QColor shine = top.lighter(135);
  shine.setAlpha(150);
  p.setPen(QPen(shine, 1));
  p.setBrush(Qt::NoBrush);
  const qreal d = borderWidth + 0.5;
  // The shine line starts and ends one radius in from the sides, so it stays off the rounded
  // corners.
  p.drawLine(QPointF(body.left() + radius, body.top() + d), QPointF(body.right() - radius, body.top() + d));
  p.restore();
}

QPainterPath StarPath(const QPointF& c, qreal r, int points, qreal inner, qreal turn,
                      const std::function<qreal(int)>& tipScale) {
  QPainterPath star;
  // Builds 2 × `points` vertices, `pi/points` apart. For 5 points that is 10 vertices 36° apart.
  // Even vertices are tips, scaled by `tipScale` when it is given; odd ones are notches at `r *
  // inner`.
  for (int i = 0; i < points * 2; ++i) {
    const qreal a = turn + i * M_PI / points;
    const qreal rr = i % 2 ? r * inner : (tipScale ? r * tipScale(i) : r);
    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  return star;
}

double Hash01(int x, int y, int seed) {
  // Mixes the three inputs by multiplication and xor-shifts. Keeping 24 bits and dividing by 2^24
  // gives a value in [0, 1).
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0x1000000);
}

// Returns `p` so calls can be chained.
QPainter& Begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  return p;
}

}  // namespace paint
