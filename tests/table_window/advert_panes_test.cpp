/*
 * Checks the two web panes of the table window and their load and failure events. WebBrowser1 is
 * the advert pane: it moves over Bird once a page completes, and a single failure keeps it hidden
 * for the whole run through g_vAdvertError. WebBrowser2 is the banner pane: it shows when a page
 * completes, and after one failure it records g_bShuffleAdFailed and hides again on each later
 * page. The fake web objects web1 and web2 record navigations and raise Complete or Fail by hand.
 */
#include "table_window/advert_panes.h"

#include "shared/window_state.h"
#include "support/main_form_test.h"
#include "table_window/table_layout.h"

using namespace table_window;
using namespace shared;

namespace {

class AdvertTest : public testsupport::MainFormTest {
 protected:
  // The panes are laid out at full scale before each test.
  void SetUp() override {
    MainFormTest::SetUp();
    AtScale(1.0f);
    LayoutTableControls();
    LayoutCardAndInfoControls();
  }
};

}  // namespace

TEST_F(AdvertTest, TheAdvertPaneShowsOverBirdOnceItsPageHasLoaded) {
  EXPECT_FALSE(form->WebBrowser1.Visible());
  EXPECT_DOUBLE_EQ(form->WebBrowser1.Left(), 939);  // the layout leaves a margin
  form->WebBrowser1.Navigate(QStringLiteral("http://ads.example/1"));
  EXPECT_EQ(web1->navigations, std::vector<QString>{"http://ads.example/1"});
  web1->Complete();
  EXPECT_TRUE(form->WebBrowser1.Visible());
  // Once loaded, the pane takes Bird's position and the fixed size of 79 by 78.
  EXPECT_DOUBLE_EQ(form->WebBrowser1.Left(), form->Bird.Left());
  EXPECT_DOUBLE_EQ(form->WebBrowser1.Top(), form->Bird.Top());
  EXPECT_DOUBLE_EQ(form->WebBrowser1.Width(), 79);
  EXPECT_DOUBLE_EQ(form->WebBrowser1.Height(), 78);
}

TEST_F(AdvertTest, AFailedAdvertPageHidesThePaneForTheRestOfTheRun) {
  form->WebBrowser1.SetVisible(true);
  form->WebBrowser1.Navigate(QStringLiteral("http://unreachable.example/"));
  // Even a failure code of 0 counts as a failure.
  web1->Fail(0);
  EXPECT_FALSE(form->WebBrowser1.Visible());
  EXPECT_TRUE(g_vAdvertError);
  // A later login with a good address in the same run.
  form->WebBrowser1.Navigate(QStringLiteral("http://ads.example/good"));
  web1->Complete();
  EXPECT_FALSE(form->WebBrowser1.Visible());
  EXPECT_TRUE(g_vAdvertError);
}

TEST_F(AdvertTest, TheBannerPaneShowsInFrontUntilItFailsOnce) {
  form->WebBrowser2.Navigate(QStringLiteral("http://ads.example/1.gamead"));
  web2->Complete();
  EXPECT_TRUE(form->WebBrowser2.Visible());
  web2->Fail(404);
  EXPECT_FALSE(form->WebBrowser2.Visible());
  EXPECT_TRUE(g_bShuffleAdFailed);
  EXPECT_FALSE(g_vAdvertError);
  form->WebBrowser2.SetVisible(true);  // shown by a caller; the next page hides it
  web2->Complete();
  EXPECT_FALSE(form->WebBrowser2.Visible());
}

TEST_F(AdvertTest, EachPaneKeepsItsOwnFailure) {
  // The navigation is recorded without calling Navigate, so only the fail and complete events are
  // under test.
  web1->navigations.push_back(QStringLiteral("http://x/"));
  web1->Fail(500);
  web2->navigations.push_back(QStringLiteral("http://x/.gamead"));
  web2->Complete();
  EXPECT_TRUE(form->WebBrowser2.Visible());
  EXPECT_FALSE(g_bShuffleAdFailed);
}
