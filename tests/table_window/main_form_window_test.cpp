#include "table_window/main_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include "support/main_form_test.h"

using namespace table_window;

namespace {

class FormTest : public testsupport::MainFormTest {};

// The stacking of a container's children, back to front, by name.
int StackIndex(const QWidget& w) { return w.parentWidget()->children().indexOf(const_cast<QWidget*>(&w)); }

}  // namespace

TEST_F(FormTest, StartsInItsDesignState) {
  EXPECT_EQ(MainForm, form.get());
  EXPECT_EQ(form->WindowState(), vbMinimized);
  EXPECT_EQ(form->Caption(), "qmvro");
  EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form->Width(), 15600);
  EXPECT_EQ(form->Height(), 11940);
  EXPECT_EQ(form->Winsock1->State(), platform::Winsock::sckClosed);
  struct Timer {
    const char* name;
    const platform::Timer& timer;
    int interval;
  } timers[] = {{"TimerBong", form->TimerBong, 50},
                {"TimerKeepAlive", form->TimerKeepAlive, 5000},
                {"Timer1", form->Timer1, 1},
                {"TimerShuffle", form->TimerShuffle, 300},
                {"Timerformer", form->Timerformer, 3000},
                {"trmMovePai", form->trmMovePai, 20},
                {"TimerChat", form->TimerChat, 800},
                {"TimerProp", form->TimerProp, 50}};
  for (const Timer& t : timers) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.timer.Interval(), t.interval);
    EXPECT_FALSE(t.timer.Enabled());
  }
  EXPECT_EQ(form->Number.Caption(), "13");
  EXPECT_EQ(form->lblShow.Text(), "底牌任务");
  EXPECT_EQ(form->Chat.MaxLength(), 100);
  EXPECT_EQ(form->lbfont[1].Caption(), "最少金币定倍数");
  EXPECT_EQ(form->Bank.toolTip(), "单击打开您的道具仓库");
  EXPECT_EQ(form->ImgClose[0].toolTip(), "关闭");
  form.reset();
  EXPECT_EQ(MainForm, nullptr);
}

TEST_F(FormTest, WindowedControlsLieAboveWindowlessOnesOfTheTable) {
  form->Bird.ZOrder(0);
  form->AnNiu[0].ZOrder(0);
  for (const platform::Control* windowed :
       std::initializer_list<const platform::Control*>{&form->Chat, &form->Sysmsg[0], &form->WebBrowser1}) {
    EXPECT_GT(StackIndex(*windowed), StackIndex(form->Bird));
    EXPECT_GT(StackIndex(*windowed), StackIndex(form->AnNiu[0]));
  }
  form->Chat.ZOrder(1);  // the back of the windowed layer is still above the images
  EXPECT_GT(StackIndex(form->Chat), StackIndex(form->AnNiu[0]));
  EXPECT_LT(StackIndex(form->Chat), StackIndex(form->Sysmsg[0]));
}

TEST_F(FormTest, WithKeyPreviewTheWindowSeesAControlsKeyFirst) {
  std::vector<std::string> seen;
  form->KeyDown = [&](int& key, int) {
    seen.push_back("form " + std::to_string(key));
    if (key == 27) key = 0;  // the window takes Escape
  };
  form->Chat.KeyDown = [&](int& key, int) { seen.push_back("chat " + std::to_string(key)); };
  form->Chat.SetVisible(true);
  form->SetWindowState(vbNormal);
  form->Show();
  QApplication::setActiveWindow(form.get());
  form->Chat.SetFocus();
  ASSERT_EQ(QApplication::focusWidget(), form->Chat.Inner());
  auto press = [&](int qtKey) {
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(form->Chat.Inner(), &event);
  };
  press(Qt::Key_F1);  // the line edit leaves F1 to the text box: one KeyDown all the same
  form->SetKeyPreview(true);
  press(Qt::Key_F1);
  press(Qt::Key_Escape);
  EXPECT_EQ(seen, (std::vector<std::string>{"chat 112", "form 112", "chat 112", "form 27"}));
}

// The window system moves the table (the player drags it by its title strip):
// Left and Top follow, so the windows placed from them open by the table.
TEST_F(FormTest, LeftAndTopFollowAMoveByTheWindowSystem) {
  form->SetLeft(3007.5);
  form->SetTop(1500);
  form->SetWindowState(vbNormal);
  form->Show();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(form->Left(), 3007.5);  // its own place keeps its twips
  form->windowHandle()->setPosition(QPoint(412, 250));
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(form->Left(), 412 * 15);
  EXPECT_DOUBLE_EQ(form->Top(), 250 * 15);
  EXPECT_EQ(form->pos(), QPoint(412, 250));
  EXPECT_EQ(form->WindowState(), vbNormal);
  form->SetLeft(1000);  // and the table can still place itself
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(form->Left(), 1000);
  EXPECT_EQ(form->pos(), QPoint(67, 250));
}
