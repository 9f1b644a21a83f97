#pragma once
// The control kinds of the client's windows, on the Control base.
#include <QImage>
#include <QLineEdit>
#include <QListWidget>

#include "platform/control.h"
#include "platform/std_picture.h"

namespace platform {

// Colours are given as the original's 0x00BBGGRR values.
QColor ColorFromBgr(uint32_t bgr);
uint32_t BgrFromColor(const QColor& color);

// A colour from its red, green and blue parts, as the original's RGB made it.
constexpr uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}
// The named colours of the table's texts.
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kRed = Rgb(255, 0, 0);
constexpr uint32_t kYellow = Rgb(255, 255, 0);
constexpr uint32_t kWhite = Rgb(255, 255, 255);

// The line break within a label's caption (the original's carriage return and line feed).
inline const QString kLineBreak = QStringLiteral("\r\n");

// A windowless picture. With Stretch off it takes the size of each picture
// loaded into it; with Stretch on the picture fills the control. The
// picture's pixels are made when the control first paints it and held while
// the control is shown (a picture object made on demand, StdPicture).
class Image : public Control {
  Q_OBJECT

 public:
  explicit Image(QWidget* parent);

  void SetPicture(const StdPicture& picture);
  // Pixels in memory. resource: the number of the GIF resource the picture
  // came from (0 for a picture that is no numbered resource), remembered for
  // the hover logic and the tests.
  void SetPicture(const QImage& picture, int resource = 0);
  void ClearPicture();
  // The pixels, made now when the control has not painted them yet.
  QImage Picture() const { return m_picture.Image(); }
  // The picture object, to hand on without making its pixels.
  const StdPicture& PictureObject() const { return m_picture.Object(); }
  bool HasPicture() const { return !m_picture.Object().IsNull(); }
  int PictureResource() const { return m_picture.Object().Resource(); }

  bool Stretch() const { return m_stretch; }
  void SetStretch(bool stretch);

  void CopyFrom(const Control& other) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  ShownPicture m_picture;
  bool m_stretch = false;
};

// A windowed container that shows a picture at its top left corner and a
// background colour behind it; other controls can live inside it.
class PictureBox : public Control {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent);

  // As Image's: the pixels are made on the first paint.
  void SetPicture(const StdPicture& picture);
  void SetPicture(const QImage& picture, int resource = 0);
  void ClearPicture();
  QImage Picture() const { return m_picture.Image(); }
  const StdPicture& PictureObject() const { return m_picture.Object(); }
  int PictureResource() const { return m_picture.Object().Resource(); }
  // With AutoSize on the box takes the size of its picture.
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool autoSize);
  uint32_t BackColor() const { return m_backColor; }
  void SetBackColor(uint32_t bgr);

  void CopyFrom(const Control& other) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  ShownPicture m_picture;
  bool m_autoSize = false;
  uint32_t m_backColor = 0x8000000F;  // the system's button face until set
};

// A windowless text.
class Label : public Control {
  Q_OBJECT

 public:
  enum Alignment { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

  explicit Label(QWidget* parent);

  const QString& Caption() const { return m_caption; }
  void SetCaption(const QString& caption);
  uint32_t ForeColor() const { return m_foreColor; }
  void SetForeColor(uint32_t bgr);
  uint32_t BackColor() const { return m_backColor; }
  void SetBackColor(uint32_t bgr);
  // 0 transparent, 1 opaque.
  int BackStyle() const { return m_backStyle; }
  void SetBackStyle(int style);
  int Alignment() const { return m_alignment; }
  void SetAlignment(int alignment);
  // 0 none, 1 a single black line around the label.
  int BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(int style);
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool autoSize);
  bool WordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool wordWrap);
  void SetFontName(const QString& name);
  void SetFontSize(double points);
  void SetFontBold(bool bold);

  void CopyFrom(const Control& other) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToCaption();

  QString m_caption;
  uint32_t m_foreColor = 0;
  uint32_t m_backColor = 0xFFFFFF;
  int m_backStyle = 1;
  int m_alignment = vbLeftJustify;
  int m_borderStyle = 0;
  bool m_autoSize = false;
  bool m_wordWrap = false;
};

// A windowed list of text lines.
class ListBox : public Control {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent);

  void AddItem(const QString& item);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  // The line at index; raises a run-time error outside 0..ListCount()-1.
  QString List(int index) const;
  // Replaces the line at index; raises a run-time error outside 0..ListCount()-1.
  void SetList(int index, const QString& item);
  int ListIndex() const;  // -1 none
  void SetListIndex(int index);
  int TopIndex() const;
  void SetTopIndex(int index);
  void SetForeColor(uint32_t bgr);
  void SetBackColor(uint32_t bgr);

  void CopyFrom(const Control& other) override;
  QListWidget* Inner() const { return m_list; }
  // The height of one line of the list's font [px].
  int RowHeight() const;

 protected:
  void OnResized() override;
  // A list box is as high as its borders and a whole number of lines, one
  // line at least, as list boxes with integral height were.
  double FitHeight(double height) const override;

 private:
  QListWidget* m_list;
};

// A windowed one-line text entry.
class TextBox : public Control {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent);

  QString Text() const;
  void SetText(const QString& text);
  int MaxLength() const;
  void SetMaxLength(int length);  // 0: no limit
  int SelStart() const;
  void SetSelStart(int start);
  bool Locked() const;
  void SetLocked(bool locked);
  void SetForeColor(uint32_t bgr);
  void SetBackColor(uint32_t bgr);
  void SetFocus();

  std::function<void()> Change;
  // The line takes or loses the keyboard focus (within its window, and with
  // its window's activation).
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  void CopyFrom(const Control& other) override;
  QLineEdit* Inner() const { return m_edit; }

 protected:
  void OnResized() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* m_edit;
};

}  // namespace platform
