/*
 * Implements the host services that Initdll hands to the plug-in, so it can show its own pictures
 * over the table window without a window handle. Each picture id 0..63 owns at most one
 * PictureWidget, held by a QPointer in g_pictures, so a widget deleted elsewhere reads back as
 * null. ShowPicture creates or reuses that widget, MovePicture and HidePicture act on it only when
 * it exists, and a left click on it goes back to the plug-in through PictureClick. The table
 * window and surface come from itemHooks, so every service depends on InstallItemHandlers having
 * set them.
 */
#include "items/abi/plugin_pictures.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <array>

#include "items/abi/item_calls.h"
#include "items/abi/item_hooks.h"
#include "items/abi/logging.h"
#include "items/abi/plugin_ranges.h"
#include "platform/guard.h"

namespace items {

namespace {

// Any non-zero status tells the plug-in that the service did nothing; the header does not count
// that as a plug-in failure.
constexpr itemclient_status kNotShown = 1;

// One picture of the plug-in: drawn stretched over its rectangle, above the
// table's own controls.
class PictureWidget : public QWidget {
 public:
  PictureWidget(QWidget* parent, int id, QImage picture)
      : QWidget(parent), m_id(id), m_picture(std::move(picture)) {
    // Lets transparent parts of the picture show the table beneath.
    setAttribute(Qt::WA_TranslucentBackground);
  }
  void SetPicture(QImage picture) {
    m_picture = std::move(picture);
    update();
  }
  const QImage& Picture() const { return m_picture; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Draws the image scaled to the widget's rectangle, so the width and height given to
    // ShowPicture stretch it.
    painter.drawImage(rect(), m_picture);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // The id is copied into the lambda rather than read through this, because the click handler
    // may drop every picture.
    const int id = m_id;
    platform::RunGuarded("plug-in picture click", [id] { PictureClick(id); });
  }

 private:
  int m_id;
  QImage m_picture;
};

std::array<QPointer<PictureWidget>, ITEMCLIENT_MAX_PICTURES> g_pictures;

bool ValidId(int32_t id) { return id >= 0 && id < ITEMCLIENT_MAX_PICTURES; }

QWidget* TableWindow() { return itemHooks.TableWindow ? itemHooks.TableWindow() : nullptr; }

itemclient_status ShowPicture(void*, int32_t id, const uint8_t* gif, uint32_t size, int32_t left, int32_t top,
                              int32_t width, int32_t height) {
  QWidget* window = TableWindow();
  // Checks every argument and the table window before decoding, so a rejected call never touches
  // the existing widget for that id.
  if (!ValidId(id) || gif == nullptr || size > ITEMCLIENT_MAX_PICTURE_BYTES || !ValidPos(left) ||
      !ValidPos(top) || !ValidSize(width) || !ValidSize(height) || window == nullptr)
    return kNotShown;
  QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(gif), static_cast<int>(size));
  if (picture.isNull()) return kNotShown;
  // Only 0 by 0 means the picture's own size; one zero dimension keeps a widget of zero width or
  // height.
  if (width == 0 && height == 0) {
    width = picture.width();
    height = picture.height();
  }
  QPointer<PictureWidget>& slot = g_pictures[id];
  // A widget left under a different table window is deleted, and the QPointer then reads null, so
  // a new widget is created under the current window.
  if (slot && slot->parentWidget() != window) delete slot.data();
  if (slot)
    slot->SetPicture(std::move(picture));
  else
    slot = new PictureWidget(window, id, std::move(picture));
  slot->setGeometry(left, top, width, height);
  slot->show();
  // Raised on each show so it stays above the table's own controls.
  slot->raise();
  return ITEMCLIENT_OK;
}

itemclient_status MovePicture(void*, int32_t id, int32_t left, int32_t top) {
  if (!ValidId(id) || !g_pictures[id] || !ValidPos(left) || !ValidPos(top)) return kNotShown;
  g_pictures[id]->move(left, top);
  // Moving also raises it above any controls that came up since it was shown.
  g_pictures[id]->raise();
  return ITEMCLIENT_OK;
}

void HidePicture(void*, int32_t id) {
  // Hidden widgets are kept, so a later ShowPicture with the same id reuses them.
  if (ValidId(id) && g_pictures[id]) g_pictures[id]->hide();
}

itemclient_rect RectOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

void TableGeometry(void*, itemclient_rect* window, itemclient_rect* table) {
  QWidget* w = TableWindow();
  // Without a table window both rectangles are empty (0, 0, 0, 0) unless TableSurface is set.
  const QRect whole = w ? QRect(0, 0, w->width(), w->height()) : QRect();
  const QRect surface = itemHooks.TableSurface ? itemHooks.TableSurface() : whole;
  if (window) *window = RectOf(whole);
  if (table) *table = RectOf(surface);
}

// context stays null; no service reads it.
const itemclient_host g_services = {
    sizeof(itemclient_host), nullptr, ShowPicture, MovePicture, HidePicture, TableGeometry};

}  // namespace

const itemclient_host* PluginServices() { return &g_services; }

void DropPluginPictures() {
  for (auto& slot : g_pictures) {
    if (!slot) continue;
    slot->hide();
    // Later: the click that led here may still run inside this picture.
    slot->deleteLater();
    // Clearing the slot makes the next ShowPicture for this id build a fresh widget.
    slot = nullptr;
  }
}

QWidget* PluginPicture(int id) { return ValidId(id) ? g_pictures[id].data() : nullptr; }

}  // namespace items
