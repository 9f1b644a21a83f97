/*
 * Tests how the item driver starts, stops and deals, and how the store button and the wealth
 * tooltip behave, all against the scriptable plug-in from the ItemsTest fixture. Each test drives
 * one entry point of the driver. It then checks the shared globals, the form's controls and the
 * text of the plug-in calls, which `Calls` picks out by prefix. `StartPlugIn` runs `InitProps` and
 * clears the recorded calls, so later checks see only the calls the test itself caused.
 */
#include "items/item_driver.h"

#include "items_test.h"

using namespace items;
using namespace shared;

namespace {

using ItemDriver = testsupport::ItemsTest;

}  // namespace

TEST_F(ItemDriver, TheStartTellsThePlugInTheTableAndLoadsTheBoxes) {
  g_nItemParam = 7;
  EXPECT_TRUE(InitProps());
  // State 2 means the plug-in reported boxes; with `plugin->boxes` at 0 the same start gives state
  // 1, as the next test shows.
  EXPECT_EQ(g_nItemDllState, 2);
  EXPECT_TRUE(g_bItemPumpOn);
  EXPECT_TRUE(form->KeyPreview());
  EXPECT_TRUE(form->Bank.Visible());
  EXPECT_EQ(Calls("Initdll"), std::vector<std::string>{"Initdll player1 DLL quadplay 1 7"});
  // A UBound of 14 means fifteen box pictures, indexes 0 to 14, all loaded hidden and disabled.
  EXPECT_EQ(form->ImgProp.UBound(), 14);
  for (int k = 0; k <= 14; ++k) {
    EXPECT_FALSE(form->ImgProp[k].Visible());
    EXPECT_FALSE(form->ImgProp[k].Enabled());
  }
  // Copied from the fixture layout: box 6 sits at 200 + 60 * (6 % 5) = 260, and count_timing[1]
  // was set to 10.
  EXPECT_EQ(g_anBoxPos[6][0], 260);
  EXPECT_EQ(g_anPrizeCountTiming[1], 10);
}

TEST_F(ItemDriver, WithoutBoxesThePlugInComesUpInStateOne) {
  plugin->boxes = 0;
  EXPECT_TRUE(InitProps());
  EXPECT_EQ(g_nItemDllState, 1);
}

TEST_F(ItemDriver, BeforeTheLoginThePlugInStaysOffForTheRun) {
  g_bLoggedIn = false;
  EXPECT_FALSE(InitProps());
  // Without a login the state becomes -1, and no item object is created.
  EXPECT_EQ(g_nItemDllState, -1);
  EXPECT_FALSE(ItemObjectExists());
  EXPECT_TRUE(form->KeyPreview());  // switched on all the same
}

TEST_F(ItemDriver, ARefusedStartReleasesTheObjectAndTheNextFrameTriesAgain) {
  // With initdllUp at 0 the fake refuses Initdll, so the start releases the object (objects falls
  // to 0) and leaves the state at 0.
  plugin->initdllUp = 0;
  EXPECT_FALSE(InitProps());
  EXPECT_EQ(g_nItemDllState, 0);
  EXPECT_FALSE(g_bItemPumpOn);
  EXPECT_FALSE(ItemObjectExists());
  EXPECT_EQ(plugin->objects, 0);
  plugin->initdllUp = 1;
  // The retry creates a fresh object and calls Initdll a second time.
  EXPECT_TRUE(InitProps());
  EXPECT_EQ(Calls("Initdll").size(), 2u);
  EXPECT_EQ(plugin->objects, 1);
}

TEST_F(ItemDriver, AStopKeepsTheObjectAndTakesTheControlsDown) {
  StartPlugIn();
  form->LbProp.SetCaption(QStringLiteral("道具"));
  form->LbProp.SetVisible(true);
  form->TimerProp.SetEnabled(true);
  // The stop calls InitExit, unloads the box pictures down to index 0, clears the label and stops
  // TimerProp, but it keeps the object.
  ShutdownProps(0);
  EXPECT_EQ(Calls("InitExit"), std::vector<std::string>{"InitExit 0"});
  EXPECT_EQ(g_nItemDllState, 0);
  EXPECT_FALSE(g_bItemPumpOn);
  EXPECT_FALSE(form->TimerProp.Enabled());
  EXPECT_EQ(form->ImgProp.UBound(), 0);
  EXPECT_FALSE(form->LbProp.Visible());
  EXPECT_TRUE(form->LbProp.Caption().isEmpty());
  EXPECT_TRUE(ItemObjectExists());
  // The next table starts the same object again.
  ShutdownProps(0);  // a second stop does nothing
  EXPECT_EQ(Calls("InitExit").size(), 1u);
  // Starting again reuses the kept object, so the object count stays at 1.
  EXPECT_TRUE(InitProps());
  EXPECT_EQ(plugin->objects, 1);
}

TEST_F(ItemDriver, TheDealHidesTheBoxesAndTheLabelAndEmptiesThePrizes) {
  StartPlugIn();
  form->ImgProp[4].SetVisible(true);
  form->ImgProp[7].SetEnabled(true);
  form->LbProp.SetCaption(QStringLiteral("ab1500金币"));
  form->LbProp.SetVisible(true);
  g_adPrizeAmount = {1500, 0, 80, 0};
  g_asScoreInfoNames[2] = QStringLiteral("xyz");
  // Dealing hides every box and the label, zeroes all four prize amounts, clears the prize names
  // and sends InitShowNext with 1.
  HideProps();
  EXPECT_FALSE(form->ImgProp[4].Visible());
  EXPECT_FALSE(form->ImgProp[7].Enabled());
  EXPECT_FALSE(form->LbProp.Visible());
  EXPECT_EQ(g_adPrizeAmount, (std::array<double, 4>{}));
  EXPECT_TRUE(g_asScoreInfoNames[2].isEmpty());
  EXPECT_EQ(Calls("InitShowNext"), std::vector<std::string>{"InitShowNext 1"});
}

TEST_F(ItemDriver, TheStoreButtonOpensTheStoreWhileThePlugInIsUp) {
  // While the plug-in is down the click sends nothing; only the click after the start records
  // setbankstate.
  Bank_Click();
  StartPlugIn();
  Bank_Click();
  EXPECT_EQ(Calls("setbankstate"), std::vector<std::string>{"setbankstate 0"});
}

TEST_F(ItemDriver, TheWealthTooltipNamesTheMultiplier) {
  form->lbwealth.SetCaption(QStringLiteral("3"));
  // The tooltip follows `g_nWealthMultiplier` and not the label's caption, so it stays empty until
  // the multiplier is set.
  Imgwealth_MouseMove();
  EXPECT_TRUE(form->Imgwealth.toolTip().isEmpty());
  g_nWealthMultiplier = 3;
  Imgwealth_MouseMove();
  EXPECT_EQ(form->Imgwealth.toolTip(), QStringLiteral("财富加倍 ×3"));
  EXPECT_EQ(form->lbwealth.toolTip(), QStringLiteral("财富加倍 ×3"));
}
