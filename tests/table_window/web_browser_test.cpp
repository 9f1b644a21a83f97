// The web browser control makes its pane only at the first web address: the
// control's own place, visibility and stacking, set before, hold for the
// page; other addresses fail without a pane; with no pane to be had the
// control stays empty and the table goes on.
#include <QTimer>

#include "shared/window_state.h"
#include "support/main_form_test.h"
#include "support/spin.h"
#include "table_window/web_browser.h"

using namespace table_window;
using namespace shared;

namespace {

class WebBrowserTest : public testsupport::MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    for (WebBrowser* pane : {&form->WebBrowser1, &form->WebBrowser2}) pane->SetPane(nullptr);
    SetWebPaneFactory([this]() -> std::unique_ptr<platform::WebPane> {
      ++made;
      if (!paneToBeHad) return nullptr;
      auto pane = std::make_unique<testsupport::FakeWebPane>();
      last = pane.get();
      return pane;
    });
  }
  void TearDown() override {
    SetWebPaneFactory({});
    MainFormTest::TearDown();
  }
  // Runs the events posted so far (a failed navigation is reported later).
  static void RunPostedEvents() {
    bool done = false;
    QTimer::singleShot(0, [&] { done = true; });
    testsupport::SpinUntil([&] { return done; });
  }

  int made = 0;
  bool paneToBeHad = true;
  testsupport::FakeWebPane* last = nullptr;
};

}  // namespace

TEST_F(WebBrowserTest, ThePaneIsMadeAtTheFirstWebAddressAndFillsTheControl) {
  WebBrowser& banner = form->WebBrowser2;
  form->Show();
  banner.Move(10, 20, 79, 78);
  banner.ZOrder(0);
  banner.SetVisible(true);
  const qsizetype place = form->Pic1.children().indexOf(&banner);
  EXPECT_EQ(banner.Pane(), nullptr);
  EXPECT_EQ(made, 0);

  banner.Navigate(QStringLiteral("https://ads.example/1.gamead"));
  ASSERT_EQ(made, 1);
  ASSERT_EQ(banner.Pane(), last);
  EXPECT_EQ(last->navigations, std::vector<QString>{"https://ads.example/1.gamead"});
  EXPECT_EQ(last->widget.parentWidget(), &banner);
  EXPECT_EQ(last->widget.geometry(), QRect(0, 0, 79, 78));
  EXPECT_TRUE(last->widget.isVisible());
  EXPECT_DOUBLE_EQ(banner.Left(), 10);
  EXPECT_TRUE(banner.Visible());
  EXPECT_EQ(form->Pic1.children().indexOf(&banner), place);  // still in front of its layer

  // The pane's events reach the control's handlers.
  last->Complete();
  EXPECT_TRUE(banner.Visible());
  banner.Navigate(QStringLiteral("http://ads.example/2.gamead"));
  EXPECT_EQ(made, 1);  // one pane for the run
  EXPECT_EQ(last->navigations.size(), 2u);
  banner.SetWidth(100);
  EXPECT_EQ(last->widget.width(), 100);
  last->Fail(404);
  EXPECT_FALSE(banner.Visible());
  EXPECT_TRUE(g_bShuffleAdFailed);
}

TEST_F(WebBrowserTest, AnAddressThatIsNoWebAddressFailsWithoutAPane) {
  form->WebBrowser1.SetVisible(true);
  form->WebBrowser1.Navigate(QStringLiteral("file:///etc/passwd"));
  EXPECT_FALSE(g_vAdvertError);  // reported later, as a browser reports it
  RunPostedEvents();
  EXPECT_TRUE(g_vAdvertError);
  EXPECT_FALSE(form->WebBrowser1.Visible());
  EXPECT_EQ(made, 0);
  EXPECT_EQ(form->WebBrowser1.Pane(), nullptr);
}

TEST_F(WebBrowserTest, WithoutAPaneToBeHadTheControlStaysEmpty) {
  paneToBeHad = false;
  form->WebBrowser1.SetVisible(true);
  form->WebBrowser1.Navigate(QStringLiteral("http://ads.example/1"));
  form->WebBrowser1.Navigate(QStringLiteral("http://ads.example/2"));
  RunPostedEvents();
  EXPECT_EQ(made, 2);  // asked each time; the library's loader remembers its failure
  EXPECT_EQ(form->WebBrowser1.Pane(), nullptr);
  EXPECT_TRUE(form->WebBrowser1.children().isEmpty());
  EXPECT_FALSE(g_vAdvertError);  // nothing failed to load: nothing was loaded
  EXPECT_TRUE(form->WebBrowser1.Visible());
}
