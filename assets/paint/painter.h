#pragma once
// The painters of the product's pictures: each draws the frames of one kind
// of picture from an inventory entry (its size, frame count and parameters).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>
#include <functional>

#include "assets/lib/inventory.h"

namespace paint {

using Frames = QVector<QImage>;
using PainterFn = Frames (*)(const assets::PictureEntry&);

// Registration happens at start-up through one Registrar per painter.
void RegisterPainter(const char* name, PainterFn fn);
PainterFn FindPainter(const QString& name);
QStringList PainterNames();

struct Registrar {
  Registrar(const char* name, PainterFn fn) { RegisterPainter(name, fn); }
};
#define TC_PAINTER(name, fn) static const ::paint::Registrar s_registrar_##fn(name, fn)

// Parameters of an entry, with defaults.
QString Str(const assets::PictureEntry& e, const char* key, const QString& fallback = {});
int Int(const assets::PictureEntry& e, const char* key, int fallback = 0);
double Real(const assets::PictureEntry& e, const char* key, double fallback = 0);
QColor Color(const assets::PictureEntry& e, const char* key, const QColor& fallback);

// The colour a transparent picture's soft edges are mixed with: the surface it
// lies on ("matte" parameter: a name below or #rrggbb).
QRgb Matte(const assets::PictureEntry& e);

// Colours of the product.
namespace colors {
inline const QColor kFelt(34, 112, 62);         // green table, middle
inline const QColor kFeltDark(14, 66, 36);      // green table, rim
inline const QColor kFeltBlue(38, 88, 150);     // blue table, middle
inline const QColor kFeltBlueDark(16, 44, 92);  // blue table, rim
inline const QColor kPanel(44, 28, 18);         // walnut panels at the top and bottom
inline const QColor kPanelLight(92, 60, 36);
inline const QColor kGold(232, 193, 90);
inline const QColor kGoldDark(150, 108, 34);
inline const QColor kDialog(28, 34, 46);  // dialog plates
inline const QColor kCream(255, 250, 236);
inline const QColor kRed(200, 24, 32);
inline const QColor kInk(24, 24, 28);
}  // namespace colors

// A transparent canvas of the entry's size.
QImage Canvas(QSize size);
QImage Canvas(const assets::PictureEntry& e);

// Fonts by pixel size: Chinese text in WenQuanYi Micro Hei, Latin in DejaVu.
QFont Hei(qreal px, bool bold = false);
QFont Serif(qreal px, bool bold = true);
QFont Sans(qreal px, bool bold = true);

// The largest pixel size (up to maxPx) at which text fits into box.
QFont FitFont(QFont font, const QString& text, const QSizeF& box, qreal maxPx);

// Text with a coloured outline, drawn as a path so it stays crisp when small.
void OutlinedText(QPainter& p, const QRectF& box, int align, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, qreal outlineWidth);

// A rounded plate with a vertical gradient, a thin light top edge and a border.
void Plate(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom,
           const QColor& border, qreal borderWidth = 1.0);

// A stable pseudo-random value in [0, 1) for (x, y, seed): textures and
// sparks look random but every build paints the same picture.
double Hash01(int x, int y, int seed);

// A star of points tips around c: tips at outer radius r (times tipScale(i)
// when given, i the path's point number), notches at r * inner, the first
// tip at angle turn [rad].
QPainterPath StarPath(const QPointF& c, qreal r, int points, qreal inner, qreal turn,
                      const std::function<qreal(int)>& tipScale = {});

QPainter& Begin(QPainter& p);  // anti-aliasing and smooth scaling switched on

}  // namespace paint
