#pragma once
// The reading chooser frmSelect: when the raised cards can be read several
// ways, one label per reading (its ranks run together), four on the first
// page and up to five on the second. A pick plays that reading; the cancel
// picture closes it. While it is open the table window takes no input.
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "shared/cards.h"

namespace turn {

// The chooser offers this many readings; of ten, the tenth is not offered.
constexpr int kChooserLabels = 9;
constexpr int kFirstPageLabels = 4;

class ReadingChooserWindow : public QWidget {
  Q_OBJECT

 public:
  ReadingChooserWindow();

  // Lays the window out for the scale and the reading count, centred over
  // the table window; creates labels 1 to 8.
  void Form_Load();
  void Form_MouseMove();
  void imgnext_MouseMove();
  void imgCancel_MouseMove();
  void imgnext_Click();
  void imgCancel_Click();
  void lbSelect_Click(int16_t index);

  platform::Image Background;
  platform::PictureBox Pic1;  // hidden: the reduced-scale background
  platform::ControlArray<platform::Label> lbSelect;
  platform::Image imgnext;
  platform::Image imgCancel;
  platform::Label lbNext;  // hidden: "下一页" on the first page, "上一页" on the second
  platform::Label lbCancel;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

// Open while not null; closing destroys it.
extern QPointer<ReadingChooserWindow> frmSelect;

// The caption of a reading: the text of each of its first n ranks, run
// together ("3".."10", "J", "Q", "K", "A", "2"; other values add nothing).
QString ReadingCaption(const shared::PlayReading& reading, int n);

// Fills the chooser from g_anReadings for a selection of n cards, disables
// the table window and shows the chooser on its first page.
void OpenReadingChooser(int n);
// Closes the chooser, if open; the table window stays as it is.
void UnloadReadingChooser();

}  // namespace turn
