/*
 * Records one window and every widget under it, then puts them back to the recorded values for
 * each new input. The constructor captures the window's own geometry, flags, title and shown
 * state, the table window's form properties and timers when the window is one, and each descendant
 * widget's font, palette, tooltip and, for a platform control, its place, visibility and kind's
 * properties. Restore first deletes widgets made after the record, then sets only the values that
 * differ. It returns false when the window or any recorded widget is gone, so the caller can build
 * the windows again.
 */
#include "window_snapshot.h"

#include <QCoreApplication>
#include <QSet>

#include "platform/controls.h"
#include "table_window/animated_picture.h"
#include "table_window/main_form.h"

namespace dispatchfuzz {

using table_window::MainFormWindow;

// One descendant widget. The QPointer turns null when the widget is deleted, which is how Restore
// notices. A widget that is no platform control keeps control null and only its font, palette and
// tooltip.
struct WindowSnapshot::WidgetState {
  QPointer<QWidget> widget;
  QFont font;
  QPalette palette;
  QString toolTip;
  // A control's own properties.
  platform::Control* control = nullptr;
  double left = 0, top = 0, width = 0, height = 0;
  bool visible = false, enabled = false;
  // By kind; what a kind does not have stays empty.
  QImage picture;
  int resource = 0;
  bool stretch = false, autoSize = false, wordWrap = false, locked = false;
  uint32_t foreColor = 0, backColor = 0;
  int backStyle = 0, alignment = 0, maxLength = 0, listIndex = -1;
  QString text;
  QStringList items;
  // Only whether frames existed is kept, so Restore can clear an animation started later but
  // cannot bring back one that was running.
  bool animated = false;
};

// The window as a plain QWidget; hidden starts true to match a window that was never shown.
struct WindowSnapshot::WindowState {
  QRect geometry;
  bool hidden = true;
  Qt::WindowFlags flags;
  QString title;
};

// The table window's properties read through its own accessors, plus each timer's enabled flag and
// interval.
struct WindowSnapshot::TableWindowState {
  double left = 0, top = 0, width = 0, height = 0;
  int windowState = 0;
  QString caption;
  double fontSize = 0;
  bool keyPreview = false, shown = false;
  table_window::WindowFrame frame;
  struct TimerState {
    platform::Timer* timer;
    bool enabled;
    int interval;
  };
  std::vector<TimerState> timers;
};

namespace {

// Exactly these eight timers are recorded, stopped by StopTimers and reset by Restore; any other
// timer is left alone.
std::vector<platform::Timer*> TimersOf(MainFormWindow& f) {
  return {&f.TimerBong,   &f.TimerKeepAlive, &f.Timer1,    &f.TimerShuffle,
          &f.Timerformer, &f.trmMovePai,     &f.TimerChat, &f.TimerProp};
}

// Takes its state by auto so it can fill the private nested type. The first kind in the cast chain
// that matches is the one recorded, and PutBackKind tests in the same order, so the two always
// agree on the kind.
void Record(QWidget& w, auto& s) {
  s.widget = &w;
  s.font = w.font();
  s.palette = w.palette();
  s.toolTip = w.toolTip();
  auto* c = dynamic_cast<platform::Control*>(&w);
  if (!c) return;
  s.control = c;
  s.left = c->Left();
  s.top = c->Top();
  s.width = c->Width();
  s.height = c->Height();
  s.visible = c->Visible();
  s.enabled = c->Enabled();
  if (auto* i = dynamic_cast<platform::Image*>(c)) {
    s.picture = i->Picture();
    s.resource = i->PictureResource();
    s.stretch = i->Stretch();
  } else if (auto* p = dynamic_cast<platform::PictureBox*>(c)) {
    s.picture = p->Picture();
    s.resource = p->PictureResource();
    s.autoSize = p->AutoSize();
    s.backColor = p->BackColor();
  } else if (auto* l = dynamic_cast<platform::Label*>(c)) {
    s.text = l->Caption();
    s.foreColor = l->ForeColor();
    s.backColor = l->BackColor();
    s.backStyle = l->BackStyle();
    s.alignment = l->Alignment();
    s.autoSize = l->AutoSize();
    s.wordWrap = l->WordWrap();
  } else if (auto* b = dynamic_cast<platform::ListBox*>(c)) {
    for (int k = 0; k < b->ListCount(); ++k) s.items << b->List(k);
    s.listIndex = b->ListIndex();
  } else if (auto* t = dynamic_cast<platform::TextBox*>(c)) {
    s.text = t->Text();
    s.maxLength = t->MaxLength();
    s.locked = t->Locked();
  } else if (auto* a = dynamic_cast<table_window::AnimatedPicture*>(c)) {
    s.animated = a->FrameCount() > 0;
  }
}

// An Image's or a PictureBox's picture, set again only when it changed.
void PutBackPicture(auto& control, const auto& s) {
  // An equal cacheKey means the same image data, so an unchanged picture is not set again.
  if (control.Picture().cacheKey() == s.picture.cacheKey() && control.PictureResource() == s.resource) return;
  // A picture recorded as null is cleared, not set to an empty image.
  if (s.picture.isNull())
    control.ClearPicture();
  else
    control.SetPicture(s.picture, s.resource);
}

void PutBackKind(const auto& s) {
  platform::Control* c = s.control;
  if (auto* i = dynamic_cast<platform::Image*>(c)) {
    if (i->Stretch() != s.stretch) i->SetStretch(s.stretch);
    PutBackPicture(*i, s);
  } else if (auto* p = dynamic_cast<platform::PictureBox*>(c)) {
    if (p->AutoSize() != s.autoSize) p->SetAutoSize(s.autoSize);
    if (p->BackColor() != s.backColor) p->SetBackColor(s.backColor);
    PutBackPicture(*p, s);
  } else if (auto* l = dynamic_cast<platform::Label*>(c)) {
    if (l->AutoSize() != s.autoSize) l->SetAutoSize(s.autoSize);
    if (l->WordWrap() != s.wordWrap) l->SetWordWrap(s.wordWrap);
    if (l->ForeColor() != s.foreColor) l->SetForeColor(s.foreColor);
    if (l->BackColor() != s.backColor) l->SetBackColor(s.backColor);
    if (l->BackStyle() != s.backStyle) l->SetBackStyle(s.backStyle);
    if (l->Alignment() != s.alignment) l->SetAlignment(s.alignment);
    if (l->Caption() != s.text) l->SetCaption(s.text);
  } else if (auto* b = dynamic_cast<platform::ListBox*>(c)) {
    QStringList now;
    for (int k = 0; k < b->ListCount(); ++k) now << b->List(k);
    // The list is rebuilt only when its items differ, and the index is set afterwards so it points
    // into the restored items.
    if (now != s.items) {
      b->Clear();
      for (const QString& item : s.items) b->AddItem(item);
    }
    if (b->ListIndex() != s.listIndex) b->SetListIndex(s.listIndex);
  } else if (auto* t = dynamic_cast<platform::TextBox*>(c)) {
    if (t->MaxLength() != s.maxLength) t->SetMaxLength(s.maxLength);
    if (t->Locked() != s.locked) t->SetLocked(s.locked);
    if (t->Text() != s.text) t->SetText(s.text);
  } else if (auto* a = dynamic_cast<table_window::AnimatedPicture*>(c)) {
    if (!s.animated && a->FrameCount() > 0) table_window::ClearAnimation(*a);
  }
}

// The kind's properties come first and the geometry last, so a size those setters change, as
// AutoSize can, still ends at the recorded value.
void PutBack(const auto& s) {
  QWidget& w = *s.widget;
  if (s.control) PutBackKind(s);
  if (w.font() != s.font) w.setFont(s.font);
  if (w.palette() != s.palette) w.setPalette(s.palette);
  if (w.toolTip() != s.toolTip) w.setToolTip(s.toolTip);
  platform::Control* c = s.control;
  if (!c) return;
  if (c->Left() != s.left || c->Top() != s.top || c->Width() != s.width || c->Height() != s.height)
    c->Move(s.left, s.top, s.width, s.height);
  if (c->Visible() != s.visible) c->SetVisible(s.visible);
  if (c->Enabled() != s.enabled) c->SetEnabled(s.enabled);
}

void RestoreTableWindow(MainFormWindow& window, const auto& o) {
  for (const auto& t : o.timers) {
    // Disabling first, then setting the interval, then the recorded enabled flag restarts a
    // running timer with the recorded interval.
    t.timer->SetEnabled(false);
    t.timer->SetInterval(t.interval);
    t.timer->SetEnabled(t.enabled);
  }
  if (window.WindowState() != o.windowState) window.SetWindowState(o.windowState);
  if (window.Visible() != o.shown) o.shown ? window.Show() : window.Hide();
  if (window.Left() != o.left) window.SetLeft(o.left);
  if (window.Top() != o.top) window.SetTop(o.top);
  if (window.Width() != o.width) window.SetWidth(o.width);
  if (window.Height() != o.height) window.SetHeight(o.height);
  if (window.Caption() != o.caption) window.SetCaption(o.caption);
  // Font size and key preview are set every time, with no comparison.
  window.SetFontSize(o.fontSize);
  window.SetKeyPreview(o.keyPreview);
  if (window.Frame() != o.frame) window.SetFrame(o.frame);
}

}  // namespace

WindowSnapshot::WindowSnapshot(QWidget& window) : m_window(&window), m_own(new WindowState) {
  *m_own = {window.geometry(), window.isHidden(), window.windowFlags(), window.windowTitle()};
  // Only the table window gets the extra form state; for the record windows m_table stays null.
  if (auto* table = dynamic_cast<MainFormWindow*>(&window)) {
    m_table = std::make_unique<TableWindowState>();
    TableWindowState& o = *m_table;
    o.left = table->Left();
    o.top = table->Top();
    o.width = table->Width();
    o.height = table->Height();
    o.windowState = table->WindowState();
    o.caption = table->Caption();
    o.fontSize = table->FontSize();
    o.keyPreview = table->KeyPreview();
    o.shown = table->Visible();
    o.frame = table->Frame();
    for (platform::Timer* t : TimersOf(*table)) o.timers.push_back({t, t->Enabled(), t->Interval()});
  }
  // findChildren is recursive, so every descendant is recorded, not just direct children.
  for (QWidget* w : window.findChildren<QWidget*>()) {
    m_widgets.emplace_back();
    Record(*w, m_widgets.back());
  }
}

WindowSnapshot::~WindowSnapshot() = default;

void WindowSnapshot::StopTimers() {
  if (m_table)
    for (const auto& t : m_table->timers) t.timer->SetEnabled(false);
}

bool WindowSnapshot::Restore() {
  // Widgets queued with deleteLater are really destroyed first, so their QPointers are already
  // null when checked below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!m_window) return false;
  QWidget& window = *m_window;
  for (const WidgetState& s : m_widgets)
    if (!s.widget) return false;

  // What was made after the record goes: the topmost such widgets, their
  // children with them.
  QSet<QWidget*> recorded{&window};
  for (const WidgetState& s : m_widgets) recorded.insert(s.widget.data());
  std::vector<QPointer<QWidget>> extra;
  // A widget that was not recorded but whose parent was is the top of a new subtree; deleting it
  // takes its children along.
  for (QWidget* w : window.findChildren<QWidget*>())
    if (!recorded.contains(w) && recorded.contains(w->parentWidget())) extra.emplace_back(w);
  // Held as QPointer so that a widget already destroyed by an earlier deletion is skipped.
  for (const QPointer<QWidget>& w : extra) delete w.data();

  if (m_table) RestoreTableWindow(static_cast<MainFormWindow&>(window), *m_table);
  const WindowState& o = *m_own;
  // The QWidget flags are set after the table window's own state and before geometry and hiding,
  // because setWindowFlags can hide the window; geometry and hidden then end as recorded.
  if (window.windowFlags() != o.flags) window.setWindowFlags(o.flags);
  if (window.windowTitle() != o.title) window.setWindowTitle(o.title);
  if (window.geometry() != o.geometry) window.setGeometry(o.geometry);
  if (window.isHidden() != o.hidden) window.setHidden(o.hidden);
  // Children come last, after the window they sit in has its recorded size.
  for (const WidgetState& s : m_widgets) PutBack(s);
  return true;
}

}  // namespace dispatchfuzz
