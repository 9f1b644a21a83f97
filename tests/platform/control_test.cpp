/*
 * Tests for the platform controls on unshown forms. Geometry is kept exactly in doubles while Qt
 * gets rounded integers. Windowless controls stack below windowed ones, and mouse positions reach
 * handlers in twips, measured from the control's corner. Control arrays clone element 0 along with
 * its handlers, and a run-time error raised in a handler stops at the event. Events are sent
 * straight to widgets with sendEvent, so no event loop runs. Only the focus test shows its form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "shared/run_time_error.h"

using namespace platform;

namespace {

// The press and release are sent synchronously, one after the other. The release carries NoButton
// as its held-buttons state, as Qt reports it.
void ClickAt(QWidget* w, QPointF p) {
  QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

// Only the size of the picture matters to these tests.
QImage Picture(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::red);
  return img;
}

// Stacking order of the container's controls, back to front, by object name.
QString Stacking(QWidget& container) {
  // A widget's position in its parent's children list is its stacking order, because raising or
  // lowering a widget moves it within that list.
  QStringList names;
  for (QObject* c : container.children())
    if (auto* w = qobject_cast<QWidget*>(c)) names << w->objectName();
  return names.join(QLatin1Char(' '));
}

}  // namespace

TEST(Control, KeepsExactGeometryAndGivesQtTheRoundedValues) {
  QWidget form;
  Image image(&form);
  image.Move(415.4, 70.5, 71.6, 96.5);
  EXPECT_DOUBLE_EQ(image.Left(), 415.4);
  EXPECT_DOUBLE_EQ(image.Top(), 70.5);
  EXPECT_DOUBLE_EQ(image.Width(), 71.6);
  // Each value is rounded on its own, with halves going up: 415.4 to 415, 70.5 to 71, 71.6 to 72,
  // 96.5 to 97.
  EXPECT_EQ(image.geometry(), QRect(415, 71, 72, 97));
  // Changing Left alone leaves the exact Top of 70.5 as it was.
  image.SetLeft(-3.5);
  EXPECT_DOUBLE_EQ(image.Left(), -3.5);
  EXPECT_DOUBLE_EQ(image.Top(), 70.5);
}

TEST(Control, VisibleIsTheControlsOwnProperty) {
  // Because the form is never shown, Qt's isVisible would be false. Visible reports the control's
  // own flag instead.
  QWidget form;  // never shown
  Label label(&form);
  EXPECT_TRUE(label.Visible());
  label.SetVisible(false);
  EXPECT_FALSE(label.Visible());
  EXPECT_TRUE(label.isHidden());
  label.SetVisible(true);
  EXPECT_TRUE(label.Visible());
}

TEST(Control, WindowlessControlsStayBelowWindowedOnes) {
  QWidget form;
  PictureBox box(&form);
  box.setObjectName("box");
  Image image(&form);  // created after the box, still below it
  image.setObjectName("image");
  Label label(&form);
  label.setObjectName("label");
  // The image and label are windowless, so they sit below the box even though they were made after
  // it. ZOrder(0) brings a control to the front of its group and ZOrder(1) sends it to the back.
  // The new list box, which is windowed, goes on top. Its ZOrder(1) puts it below the box but
  // still above the windowless controls.
  EXPECT_EQ(Stacking(form), "image label box");
  image.ZOrder(0);
  EXPECT_EQ(Stacking(form), "label image box");
  image.ZOrder(1);
  EXPECT_EQ(Stacking(form), "image label box");
  ListBox list(&form);
  list.setObjectName("list");
  EXPECT_EQ(Stacking(form), "image label box list");
  list.ZOrder(1);
  EXPECT_EQ(Stacking(form), "image label list box");
}

TEST(Image, TakesThePictureSizeUnlessStretched) {
  QWidget form;
  Image image(&form);
  image.Move(10, 20, 5, 5);
  // Without stretch, the picture's 71 by 96 replaces the 5 by 5 size. Stretched, the control keeps
  // its 40 width.
  image.SetPicture(Picture(71, 96), 121);
  EXPECT_DOUBLE_EQ(image.Width(), 71);
  EXPECT_DOUBLE_EQ(image.Height(), 96);
  EXPECT_EQ(image.PictureResource(), 121);
  image.SetStretch(true);
  image.Move(10, 20, 40, 50);
  image.SetPicture(Picture(71, 96), 122);
  EXPECT_DOUBLE_EQ(image.Width(), 40);
  image.ClearPicture();
  EXPECT_EQ(image.PictureResource(), 0);
  EXPECT_FALSE(image.HasPicture());
}

TEST(Control, ClickAndMouseEventsReachTheHandlersInTwips) {
  QWidget form;
  Image image(&form);
  image.Move(0, 0, 50, 50);
  std::vector<std::string> seen;
  image.MouseDown = [&](int b, int, double x, double y) {
    seen.push_back("down " + std::to_string(b) + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  };
  image.MouseUp = [&](int, int, double, double) { seen.push_back("up"); };
  image.Click = [&] { seen.push_back("click"); };
  // At 15 twips per pixel, pixel (7, 9) arrives as 105, 135. Button 1 is the left button, and the
  // click comes after the up.
  ClickAt(&image, QPointF(7, 9));
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 105 135", "up", "click"}));
}

TEST(Control, AnInnerWidgetsPointerCountsFromTheControlsCorner) {
  QWidget form;
  ListBox list(&form);
  list.Move(0, 0, 80, 80);
  QWidget* viewport = list.Inner()->viewport();
  // The list's frame shifts the viewport inside the control. A move at viewport (3, 4) is
  // therefore reported as the corner plus (3, 4), converted to twips.
  const QPointF corner = viewport->mapTo(&list, QPointF(0, 0));
  ASSERT_GT(corner.x(), 0);  // the list's frame
  double x = -1, y = -1;
  list.MouseMove = [&](int, int, double mx, double my) { x = mx, y = my; };
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), viewport->mapToGlobal(QPointF(3, 4)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &move);
  EXPECT_DOUBLE_EQ(x, (corner.x() + 3) * kTwipsPerPixel);
  EXPECT_DOUBLE_EQ(y, (corner.y() + 4) * kTwipsPerPixel);
}

TEST(Control, ARunTimeErrorInAHandlerStopsAtTheEventBoundary) {
  QWidget form;
  Image image(&form);
  image.Move(0, 0, 50, 50);
  // Raise throws a RunTimeError inside the handler. It must not get past sendEvent.
  image.Click = [] { shared::Raise(shared::ErrorNumber::SubscriptOutOfRange, "bad index"); };
  EXPECT_NO_THROW(ClickAt(&image, QPointF(5, 5)));
}

TEST(ControlArray, LoadMakesAHiddenCopyOfElementZeroWithItsHandlers) {
  QWidget form;
  ControlArray<Image> cards;
  // The form is its parent, so the form deletes it. Adopt makes it element 0, the template for
  // Load.
  auto* first = new Image(&form);
  first->SetStretch(true);
  first->Move(3, 4, 71, 96);
  first->SetPicture(Picture(10, 10), 55);
  cards.Adopt(first);
  std::vector<int> clicked;
  cards.Click = [&](int index) { clicked.push_back(index); };

  // Loading 2 while 1 is missing is allowed. UBound is the highest index, 2, and Count is the
  // number of elements, 2 here.
  Image& third = cards.Load(2);
  EXPECT_FALSE(third.Visible());
  EXPECT_TRUE(third.Stretch());
  EXPECT_DOUBLE_EQ(third.Width(), 71);
  EXPECT_EQ(third.PictureResource(), 55);
  EXPECT_EQ(third.parentWidget(), &form);
  EXPECT_EQ(third.Index(), 2);
  EXPECT_EQ(cards.UBound(), 2);
  EXPECT_EQ(cards.Count(), 2);

  third.SetVisible(true);
  // The array's one Click handler gets the index of the element clicked: 2, then 0.
  ClickAt(&third, QPointF(1, 1));
  ClickAt(first, QPointF(1, 1));
  EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
}

TEST(ControlArray, MissingOrDoubleElementsRaise) {
  QWidget form;
  ControlArray<Label> labels;
  // Load needs element 0. Loading an index that exists, or reading one that is missing or
  // negative, raises RunTimeError.
  EXPECT_THROW(labels.Load(1), shared::RunTimeError);  // no element 0
  labels.Adopt(new Label(&form));
  EXPECT_THROW(labels[1], shared::RunTimeError);
  labels.Load(1);
  EXPECT_THROW(labels.Load(1), shared::RunTimeError);
  EXPECT_NO_THROW(labels[1]);
  labels.Unload(1);
  EXPECT_FALSE(labels.Exists(1));
  EXPECT_THROW(labels[-1], shared::RunTimeError);
}

TEST(ControlArray, AnElementMayUnloadItselfFromItsOwnClick) {
  QWidget form;
  ControlArray<Image> boxes;
  boxes.Adopt(new Image(&form));
  Image& box = boxes.Load(1);
  box.Move(0, 0, 20, 20);
  box.SetVisible(true);
  boxes.Click = [&](int index) { boxes.Unload(index); };
  QPointer<Image> watched(&box);
  // Unloading from inside its own click hides the element and removes it from the array at once.
  // It is only deleted when the deferred deletions run, so the rest of its event handling still
  // has a live object.
  ClickAt(&box, QPointF(5, 5));  // the event goes on through the element after the handler
  EXPECT_FALSE(boxes.Exists(1));
  ASSERT_TRUE(watched);
  EXPECT_FALSE(watched->Visible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(watched);
}

TEST(ListBox, ListOutsideItsLinesRaises) {
  QWidget form;
  ListBox list(&form);
  // List counts from 0. List(1) is the second line and List(2) is past the end.
  list.AddItem(QStringLiteral("一"));
  list.AddItem(QStringLiteral("two"));
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.List(1), QStringLiteral("two"));
  EXPECT_THROW(list.List(2), shared::RunTimeError);
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
}

TEST(TextBox, KeyPressCanCancelAKey) {
  QWidget form;
  TextBox box(&form);
  std::vector<int> keys;
  // The key is passed by reference. Setting it to 0 cancels it, so "x" never reaches the text.
  // Events go to Inner(), the editor inside the control.
  box.KeyPress = [&](int& key) {
    keys.push_back(key);
    if (key == 'x') key = 0;
  };
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QCoreApplication::sendEvent(box.Inner(), &a);
  QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QCoreApplication::sendEvent(box.Inner(), &x);
  EXPECT_EQ(keys, (std::vector<int>{'a', 'x'}));
  EXPECT_EQ(box.Text(), QStringLiteral("a"));
}

TEST(TextBox, ItsLineTakingAndLosingTheFocusRaisesGotFocusAndLostFocus) {
  QWidget form;
  TextBox box(&form), other(&form);
  box.Move(0, 0, 80, 20);
  other.Move(0, 30, 80, 20);
  std::vector<std::string> seen;
  box.GotFocus = [&] { seen.push_back("got"); };
  box.LostFocus = [&] { seen.push_back("lost"); };
  // Focus only moves in an active, shown window. Clicking the box, then the other box, then
  // calling SetFocus gives got, lost, got.
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::mouseClick(box.Inner(), Qt::LeftButton);
  QTest::mouseClick(other.Inner(), Qt::LeftButton);
  box.SetFocus();
  EXPECT_EQ(seen, (std::vector<std::string>{"got", "lost", "got"}));
}

TEST(Colors, OriginalColourValuesAreBlueGreenRed) {
  // Colours are stored as BGR, with red in the low byte: 0x0000FF is red and pure blue is
  // 0xFF0000.
  EXPECT_EQ(ColorFromBgr(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(BgrFromColor(QColor(0, 0, 255)), 0xFF0000u);
}

TEST(ListBox, KeepsAWholeNumberOfLinesAndOneAtLeast) {
  QWidget form;
  ListBox list(&form);
  const int row = list.RowHeight();
  const double borders = 2 * list.Inner()->frameWidth();
  // The height snaps to the borders plus a whole number of rows, and never less than one row: 3.5
  // rows becomes 3.
  list.SetHeight(8.59375);  // smaller than one line
  EXPECT_DOUBLE_EQ(list.Height(), borders + row);
  list.SetHeight(borders + 3.5 * row);
  EXPECT_DOUBLE_EQ(list.Height(), borders + 3 * row);
  list.AddItem(QStringLiteral("正在连接服务器..."));
  // The viewport must stay at least one row (less a pixel) tall, so the added line can be read.
  EXPECT_GE(list.Inner()->viewport()->height(), row - 1);  // the line can be read
}

TEST(Control, ADoubleClickIsOneClickThenADoubleClick) {
  QWidget form;
  Image image(&form);
  image.Move(0, 0, 50, 50);
  std::vector<std::string> seen;
  image.MouseDown = [&](int, int, double, double) { seen.push_back("down"); };
  image.MouseUp = [&](int, int, double, double) { seen.push_back("up"); };
  image.Click = [&] { seen.push_back("click"); };
  image.DblClick = [&] { seen.push_back("dblclick"); };
  const QPointF p(5, 5);
  const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
    QMouseEvent e(type, p, image.mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&image, &e);
  };
  // What Qt delivers for a double click.
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click", "dblclick", "up"}));
}
