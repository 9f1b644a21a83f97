/*
 * Implements the Image, PictureBox, Label, ListBox and TextBox controls on the Control base, and
 * converts between 0x00BBGGRR colour values and QColor. Image and PictureBox keep their picture in
 * a ShownPicture: setting stores the picture object, sizing uses only the object's size, painting
 * asks ForPainting for pixels, and a hide that is not spontaneous lets the pixels go. With
 * AutoSize on, Label measures its caption and resizes through Move whenever caption, font or
 * wrapping change. ListBox and TextBox wrap an inner Qt widget that OnResized stretches over the
 * whole control. Most setters end with update() so the next paint shows the new state.
 */
#include "platform/controls.h"

#include <QEvent>
#include <QHideEvent>
#include <QPainter>

#include "platform/guard.h"
#include "shared/run_time_error.h"

namespace platform {

// The low byte is red, the next green, the third blue, and the top byte is dropped: 0x0000FFFF
// gives red 255, green 255, blue 0.
QColor ColorFromBgr(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The inverse of ColorFromBgr; alpha is not kept and the top byte is always 0.
uint32_t BgrFromColor(const QColor& color) {
  return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
         static_cast<uint32_t>(color.blue()) << 16;
}

namespace {
// System colours (0x8000000F and kin) fall back to the palette.
QColor ResolveColor(uint32_t bgr, const QColor& system) {
  // A set high bit marks a system colour, and the caller's palette colour is used instead:
  // PictureBox's default 0x8000000F paints in the palette's Button colour.
  return (bgr & 0x80000000u) ? system : ColorFromBgr(bgr);
}

void SetInnerColors(QWidget* inner, QPalette::ColorRole role, uint32_t bgr) {
  // The palette is copied and changed in one role so that the inner widget's other roles stay as
  // they are.
  QPalette p = inner->palette();
  p.setColor(role, ColorFromBgr(bgr));
  inner->setPalette(p);
}

// The control takes the picture's size, which comes with the picture object:
// no pixel is made for it.
void TakePictureSize(Control& control, const StdPicture& picture) {
  // A null picture leaves the size alone; otherwise only width and height change and the position
  // stays.
  if (!picture.IsNull())
    control.Move(control.Left(), control.Top(), picture.Size().width(), picture.Size().height());
}
}  // namespace

// --- Image -----------------------------------------------------------------

Image::Image(QWidget* parent) : Control(parent, Layer::Windowless) {}

void Image::SetPicture(const StdPicture& picture) {
  m_picture.Set(picture);
  // With Stretch on, the control keeps its size and paintEvent scales the picture into it.
  if (!m_stretch) TakePictureSize(*this, m_picture.Object());
  update();
}

void Image::SetPicture(const QImage& picture, int resource) {
  SetPicture(StdPicture::FromImage(picture, resource));
}

void Image::ClearPicture() {
  // Clearing keeps the control's current size, even with Stretch off.
  m_picture.Set(StdPicture());
  update();
}

void Image::SetStretch(bool stretch) {
  m_stretch = stretch;
  // Turning Stretch off resizes at once to the current picture; turning it on leaves the size as
  // it is.
  if (!m_stretch) TakePictureSize(*this, m_picture.Object());
  update();
}

void Image::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (auto* image = qobject_cast<const Image*>(&other)) {
    m_stretch = image->m_stretch;
    // Set stores the object and resizes nothing, so the Move below copies element 0's position and
    // exact size.
    m_picture.Set(image->PictureObject());
    Move(other.Left(), other.Top(), other.Width(), other.Height());
  }
}

void Image::paintEvent(QPaintEvent*) {
  // ForPainting makes the pixels on the first paint; with no picture nothing is drawn.
  const QImage& picture = m_picture.ForPainting();
  if (picture.isNull()) return;
  QPainter painter(this);
  // Stretched, the picture is scaled to the whole control; otherwise it is drawn unscaled at the
  // top left and clipped to the control.
  if (m_stretch)
    painter.drawImage(rect(), picture);
  else
    painter.drawImage(0, 0, picture);
}

// Hidden by its own or a container's Visible: the pixels may go. Minimising
// the window hides nothing for good, so its pixels stay for the restore.
void Image::hideEvent(QHideEvent* event) {
  // Hides that come from the window system, such as minimising, are spontaneous; hides from
  // SetVisible or a hidden container are not.
  if (!event->spontaneous()) m_picture.LetGo();
  Control::hideEvent(event);
}

// --- PictureBox ------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent) : Control(parent, Layer::Windowed) {}

void PictureBox::SetPicture(const StdPicture& picture) {
  m_picture.Set(picture);
  if (m_autoSize) TakePictureSize(*this, m_picture.Object());
  update();
}

void PictureBox::SetPicture(const QImage& picture, int resource) {
  SetPicture(StdPicture::FromImage(picture, resource));
}

void PictureBox::ClearPicture() {
  m_picture.Set(StdPicture());
  update();
}

void PictureBox::SetAutoSize(bool autoSize) {
  m_autoSize = autoSize;
  // Turning AutoSize off keeps the current size and asks for no repaint.
  if (m_autoSize) TakePictureSize(*this, m_picture.Object());
}

void PictureBox::SetBackColor(uint32_t bgr) {
  m_backColor = bgr;
  update();
}

void PictureBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (auto* box = qobject_cast<const PictureBox*>(&other)) {
    m_autoSize = box->m_autoSize;
    m_backColor = box->m_backColor;
    m_picture.Set(box->PictureObject());
  }
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The background is filled first over the whole control; system colours resolve to the palette's
  // Button colour.
  painter.fillRect(rect(), ResolveColor(m_backColor, palette().color(QPalette::Button)));
  const QImage& picture = m_picture.ForPainting();
  if (!picture.isNull()) painter.drawImage(0, 0, picture);
}

void PictureBox::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) m_picture.LetGo();
  Control::hideEvent(event);
}

// --- Label -----------------------------------------------------------------

Label::Label(QWidget* parent) : Control(parent, Layer::Windowless) {}

void Label::SetCaption(const QString& caption) {
  m_caption = caption;
  // FitToCaption runs before update() so that the paint uses the new size.
  FitToCaption();
  update();
}

void Label::SetForeColor(uint32_t bgr) {
  m_foreColor = bgr;
  update();
}

void Label::SetBackColor(uint32_t bgr) {
  m_backColor = bgr;
  update();
}

void Label::SetBackStyle(int style) {
  m_backStyle = style;
  update();
}

void Label::SetAlignment(int alignment) {
  m_alignment = alignment;
  update();
}

void Label::SetBorderStyle(int style) {
  m_borderStyle = style;
  update();
}

void Label::SetAutoSize(bool autoSize) {
  m_autoSize = autoSize;
  FitToCaption();
}

void Label::SetWordWrap(bool wordWrap) {
  m_wordWrap = wordWrap;
  FitToCaption();
  update();
}

void Label::SetFontName(const QString& name) {
  QFont f = font();
  f.setFamily(name);
  setFont(f);
  FitToCaption();
}

void Label::SetFontSize(double points) {
  QFont f = font();
  f.setPointSizeF(points);
  setFont(f);
  FitToCaption();
}

void Label::SetFontBold(bool bold) {
  QFont f = font();
  f.setBold(bold);
  setFont(f);
  FitToCaption();
}

void Label::FitToCaption() {
  // With AutoSize off, caption and font changes keep the label's size.
  if (!m_autoSize) return;
  const QFontMetrics metrics(font());
  // With word wrap the width stays and only the height is measured for text wrapped to it; without
  // wrap, both come from the unwrapped text. 100000 bounds the layout so no text is cut off. The
  // width passes to int truncated: 415.4 wraps at 415.
  if (m_wordWrap) {
    const QRect r =
        metrics.boundingRect(QRect(0, 0, static_cast<int>(Width()), 100000), Qt::TextWordWrap, m_caption);
    Move(Left(), Top(), Width(), r.height());
  } else {
    const QRect r = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, m_caption);
    Move(Left(), Top(), r.width(), r.height());
  }
}

void Label::CopyFrom(const Control& other) {
  // Font, size and enabled state come from Control::CopyFrom; FitToCaption is not run, so the copy
  // keeps element 0's size.
  Control::CopyFrom(other);
  if (auto* label = qobject_cast<const Label*>(&other)) {
    m_foreColor = label->m_foreColor;
    m_backColor = label->m_backColor;
    m_backStyle = label->m_backStyle;
    m_alignment = label->m_alignment;
    m_borderStyle = label->m_borderStyle;
    m_autoSize = label->m_autoSize;
    m_wordWrap = label->m_wordWrap;
    m_caption = label->m_caption;
  }
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // BackStyle 1 fills the background; any other value leaves it unpainted.
  if (m_backStyle == 1)
    painter.fillRect(rect(), ResolveColor(m_backColor, palette().color(QPalette::Window)));
  painter.setPen(ResolveColor(m_foreColor, palette().color(QPalette::WindowText)));
  int flags = m_wordWrap ? Qt::TextWordWrap : 0;
  // Any alignment value other than right or centre is drawn left aligned.
  if (m_alignment == vbRightJustify)
    flags |= Qt::AlignRight;
  else if (m_alignment == vbCenter)
    flags |= Qt::AlignHCenter;
  else
    flags |= Qt::AlignLeft;
  QRect text = rect();
  // The frame is inset one pixel on the right and bottom so that it lies inside the control, and
  // the text area shrinks by one pixel on each side.
  if (m_borderStyle == 1) {
    painter.save();
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.restore();
    text.adjust(1, 1, -1, -1);
  }
  // Text always starts at the top, whatever its horizontal alignment.
  painter.drawText(text, flags | Qt::AlignTop, m_caption);
}

// --- ListBox ---------------------------------------------------------------

ListBox::ListBox(QWidget* parent) : Control(parent, Layer::Windowed), m_list(new QListWidget(this)) {
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  // The viewport is the widget that receives the list's mouse events.
  ForwardEventsOf(m_list->viewport());
  // The inner list needs its geometry now; Control's constructor cannot reach ListBox's OnResized.
  OnResized();
}

void ListBox::AddItem(const QString& item) { m_list->addItem(item); }

void ListBox::RemoveItem(int index) {
  // takeItem hands the item over to the caller, so it is deleted here.
  shared::CheckIndex(index, 0, ListCount() - 1, "ListBox.RemoveItem");
  delete m_list->takeItem(index);
}

void ListBox::Clear() { m_list->clear(); }
int ListBox::ListCount() const { return m_list->count(); }

QString ListBox::List(int index) const {
  shared::CheckIndex(index, 0, ListCount() - 1, "ListBox.List");
  return m_list->item(index)->text();
}

void ListBox::SetList(int index, const QString& item) {
  shared::CheckIndex(index, 0, ListCount() - 1, "ListBox.List");
  m_list->item(index)->setText(item);
}

// -1 when no line is current.
int ListBox::ListIndex() const { return m_list->currentRow(); }
void ListBox::SetListIndex(int index) { m_list->setCurrentRow(index); }

int ListBox::TopIndex() const {
  // The item at the viewport's top left is the first visible line; an empty list gives 0.
  const QListWidgetItem* top = m_list->itemAt(0, 0);
  return top ? m_list->row(top) : 0;
}

void ListBox::SetTopIndex(int index) {
  // An index outside the list is ignored and raises no error, unlike List.
  if (index >= 0 && index < ListCount())
    m_list->scrollToItem(m_list->item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::SetForeColor(uint32_t bgr) { SetInnerColors(m_list, QPalette::Text, bgr); }
void ListBox::SetBackColor(uint32_t bgr) { SetInnerColors(m_list, QPalette::Base, bgr); }

void ListBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (auto* list = qobject_cast<const ListBox*>(&other)) m_list->setPalette(list->m_list->palette());
}

// The inner list covers the whole control at Qt's rounded size.
void ListBox::OnResized() { m_list->setGeometry(0, 0, width(), height()); }

int ListBox::RowHeight() const {
  // An empty list is measured on a temporary " " line that is removed again, so the result does
  // not depend on the list's contents.
  if (m_list->count() > 0) return m_list->sizeHintForRow(0);
  m_list->addItem(QStringLiteral(" "));
  const int row = m_list->sizeHintForRow(0);
  delete m_list->takeItem(0);
  return row;
}

double ListBox::FitHeight(double height) const {
  if (!m_list) return height;  // still being built
  // Example: frameWidth 1 and rows of 16 px. A height of 70.5 gives (70.5 - 2) / 16 = 4.28, that
  // is 4 lines and 66 px. A height of 10 gives 0 lines, raised to 1, so 18 px, more than was
  // asked. A row height of at least 1 keeps the division defined.
  const int borders = 2 * m_list->frameWidth();
  const int row = std::max(1, RowHeight());
  const int lines = std::max(1, static_cast<int>((height - borders) / row));
  return borders + lines * row;
}

// --- TextBox ---------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : Control(parent, Layer::Windowed), m_edit(new QLineEdit(this)) {
  ForwardEventsOf(m_edit);
  // textChanged also fires for SetText, so Change runs for changes made by code as well as by
  // typing.
  QObject::connect(m_edit, &QLineEdit::textChanged, this, [this] {
    RunGuarded("Change", [this] {
      if (Change) Change();
    });
  });
  OnResized();
}

QString TextBox::Text() const { return m_edit->text(); }
void TextBox::SetText(const QString& text) { m_edit->setText(text); }
// 32767 is QLineEdit's default limit and reads back as 0 (no limit), so a length set to exactly
// 32767 also reads as 0.
int TextBox::MaxLength() const { return m_edit->maxLength() == 32767 ? 0 : m_edit->maxLength(); }
// 0 or a negative length restores the default limit.
void TextBox::SetMaxLength(int length) { m_edit->setMaxLength(length <= 0 ? 32767 : length); }
int TextBox::SelStart() const { return m_edit->cursorPosition(); }
void TextBox::SetSelStart(int start) { m_edit->setCursorPosition(start); }
bool TextBox::Locked() const { return m_edit->isReadOnly(); }
void TextBox::SetLocked(bool locked) { m_edit->setReadOnly(locked); }
void TextBox::SetForeColor(uint32_t bgr) { SetInnerColors(m_edit, QPalette::Text, bgr); }
void TextBox::SetBackColor(uint32_t bgr) { SetInnerColors(m_edit, QPalette::Base, bgr); }
// Focus goes to the inner line edit, where the keys arrive.
void TextBox::SetFocus() { m_edit->setFocus(Qt::OtherFocusReason); }

void TextBox::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (auto* box = qobject_cast<const TextBox*>(&other)) {
    m_edit->setPalette(box->m_edit->palette());
    // The raw limit is copied, 32767 included.
    m_edit->setMaxLength(box->m_edit->maxLength());
  }
}

void TextBox::OnResized() { m_edit->setGeometry(0, 0, width(), height()); }

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
  // Focus events are reported and then passed on; the base class's result decides whether the
  // event stops here.
  if (watched == m_edit && event->type() == QEvent::FocusIn)
    RunGuarded("GotFocus", [this] {
      if (GotFocus) GotFocus();
    });
  if (watched == m_edit && event->type() == QEvent::FocusOut)
    RunGuarded("LostFocus", [this] {
      if (LostFocus) LostFocus();
    });
  return Control::eventFilter(watched, event);
}

}  // namespace platform
