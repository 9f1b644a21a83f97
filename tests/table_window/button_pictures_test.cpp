/*
 * Checks the mouse handlers that swap the button pictures of the table window between their
 * normal, hover and pressed resources. A move over a button loads its hover picture once and sets
 * its hover flag. A press and release then switch between the pressed and hover pictures. A move
 * over the table surface (Pic1) or over imgLocation ends the hovers and puts the normal pictures
 * back. The tests compare picture resource numbers, at full scale and at the reduced scale.
 */
#include "table_window/button_pictures.h"

#include "shared/play_state.h"
#include "shared/window_state.h"
#include "support/fake_item_plugin.h"
#include "support/main_form_test.h"
#include "table_window/table_layout.h"

using namespace table_window;
using namespace shared;

namespace {

class ButtonTest : public testsupport::MainFormTest {
 protected:
  // The scale must be chosen before either layout call. The layout calls also set each button's
  // normal picture.
  void LayOut(float scale) {
    AtScale(scale);
    LayoutTableControls();
    LayoutCardAndInfoControls();
  }
  void SetUp() override {
    MainFormTest::SetUp();
    LayOut(1.0f);
  }
  // A picture of no resource, to see whether a handler loads again.
  static void Blank(platform::Image& button) { button.SetPicture(QImage(1, 1, QImage::Format_ARGB32), 0); }
};

}  // namespace

TEST_F(ButtonTest, HoverLoadsTheHoverPictureOncePerHover) {
  AnNiu_MouseMove(3, 0, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[3].PictureResource(), 159);
  // A picture with resource 0 shows whether the next move loads the hover picture again.
  Blank(form->AnNiu[3]);
  AnNiu_MouseMove(3, 0, 0, 2, 2);
  EXPECT_EQ(form->AnNiu[3].PictureResource(), 0);  // not loaded again
  // A move over the table surface ends the hover, restores the normal picture and clears the flag.
  Pic1_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(form->AnNiu[3].PictureResource(), 158);
  EXPECT_FALSE(g_avAnNiuHover[3]);
}

TEST_F(ButtonTest, ActionBarPicturesForEveryButton) {
  struct Case {
    int button, normal, hover, pressed;
  } cases[] = {{0, 150, 151, 400}, {1, 152, 153, 401}, {2, 154, 155, 409},
               {3, 158, 159, 403}, {4, 160, 161, 404}, {5, 162, 163, 405},
               {6, 164, 165, 406}, {7, 166, 167, 407}, {8, 168, 169, 408}};
  // While the start button is shown and no hand has been settled, the ready button uses the start
  // pictures.
  g_bShowStartButton = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(form->AnNiu[c.button].PictureResource(), c.normal);
    std::vector<int> seen;
    AnNiu_MouseMove(c.button, 0, 0, 1, 1);
    seen.push_back(form->AnNiu[c.button].PictureResource());
    AnNiu_MouseDown(c.button, platform::vbLeftButton, 0, 1, 1);
    seen.push_back(form->AnNiu[c.button].PictureResource());
    AnNiu_MouseUp(c.button, platform::vbLeftButton, 0, 1, 1);
    seen.push_back(form->AnNiu[c.button].PictureResource());
    EXPECT_EQ(seen, (std::vector<int>{c.hover, c.pressed, c.hover}));
  }
}

TEST_F(ButtonTest, PressingWithoutAHoverChangesNothing) {
  // With no hover flag set, a press and a release leave the normal pictures as they are.
  AnNiu_MouseDown(5, platform::vbLeftButton, 0, 1, 1);
  AnNiu_MouseUp(5, platform::vbLeftButton, 0, 1, 1);
  imgword1_MouseDown(platform::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[5].PictureResource(), 162);
  EXPECT_EQ(form->imgword1.PictureResource(), 516);
}

TEST_F(ButtonTest, TheReadyButtonShowsStartPicturesBeforeTheFirstHandThenContinue) {
  g_bShowStartButton = true;
  AnNiu_MouseMove(2, 0, 0, 1, 1);
  AnNiu_MouseDown(2, platform::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[2].PictureResource(), 409);
  Pic1_MouseMove(0, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[2].PictureResource(), 154);
  g_nHandCount = 1;  // a hand was settled
  AnNiu_MouseMove(2, 0, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[2].PictureResource(), 157);
  AnNiu_MouseDown(2, platform::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[2].PictureResource(), 402);
  Pic1_MouseMove(0, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[2].PictureResource(), 156);
  // With the start button off, the continue pictures are used even though no hand has been
  // counted.
  g_nHandCount = 0;
  g_bShowStartButton = false;  // the ready was pressed once
  AnNiu_MouseMove(2, 0, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[2].PictureResource(), 157);
}

TEST_F(ButtonTest, PlayControlsAndBidButtonsHoverAndComeBack) {
  const int operationHover[] = {179, 182, 185, 188, 190, 192};
  const int operationNormal[] = {178, 181, 184, 187, 189, 191};
  for (int b = 0; b <= 5; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(form->Operation[b].PictureResource(), operationNormal[b]);
    Operation_MouseMove(b, 0, 0, 1, 1);
    EXPECT_EQ(form->Operation[b].PictureResource(), operationHover[b]);
  }
  const int bidHover[] = {751, 753, 755, 185};
  for (int k = 0; k <= 3; ++k) {
    btnJiaofen_MouseMove(k, 0, 0, 1, 1);
    EXPECT_EQ(form->btnJiaofen[k].PictureResource(), bidHover[k]);
  }
  g_avJiaofenHover[5] = true;  // no button behind flags 4..6: only cleared
  Pic1_MouseMove(0, 0, 1, 1);
  for (int b = 0; b <= 5; ++b) EXPECT_EQ(form->Operation[b].PictureResource(), operationNormal[b]);
  EXPECT_EQ(form->btnJiaofen[0].PictureResource(), 750);
  EXPECT_EQ(form->btnJiaofen[3].PictureResource(), 184);  // the decline button takes the pass picture back
  EXPECT_FALSE(g_avJiaofenHover[5]);
  EXPECT_DOUBLE_EQ(form->btnJiaofen[3].Width(), 60);  // stretched to the button
}

TEST_F(ButtonTest, QuickPhraseButtonsAtTheReducedScale) {
  // The form is built again so the layout runs at 0.78125 rather than at SetUp's full scale.
  form.reset();
  MainFormTest::SetUp();
  LayOut(0.78125f);
  struct Step {
    void (*handler)(int, int, double, double);
    platform::Image* button;
    int want;
  } steps[] = {
      {imgword1_MouseMove, &form->imgword1, 522}, {imgword1_MouseDown, &form->imgword1, 412},
      {imgword1_MouseUp, &form->imgword1, 522},   {imgword2_MouseMove, &form->imgword2, 523},
      {imgword2_MouseDown, &form->imgword2, 413}, {imgword2_MouseUp, &form->imgword2, 523},
  };
  EXPECT_EQ(form->imgword1.PictureResource(), 520);
  EXPECT_EQ(form->imgword2.PictureResource(), 521);
  for (const Step& s : steps) {
    s.handler(platform::vbLeftButton, 0, 1, 1);
    EXPECT_EQ(s.button->PictureResource(), s.want);
  }
  // A move over imgLocation ends the phrase hovers, so both phrase buttons get their normal
  // pictures back.
  imgLocation_MouseMove(0, 0, 1, 1);
  EXPECT_EQ(form->imgword1.PictureResource(), 520);
  EXPECT_EQ(form->imgword2.PictureResource(), 521);
  EXPECT_EQ(form->AnNiu[0].PictureResource(), 524);
  AnNiu_MouseMove(0, 0, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[0].PictureResource(), 525);
  EXPECT_EQ(form->AnNiu[1].PictureResource(), 283);
}

TEST_F(ButtonTest, TheTableSurfaceEndsEveryHover) {
  Bank_MouseMove(0, 0, 1, 1);
  EXPECT_EQ(form->Bank.PictureResource(), 601);
  form->lblShow.SetVisible(true);
  int informationHidden = 0;
  // The fake item plugin records the calls sent to it, which is how the end of the video hover is
  // checked.
  testsupport::FakeItemPluginUp plugin(host);
  form->neighbours.HideInformation = [&] { ++informationHidden; };
  g_bVideoHover = true;
  g_nVideoSeat = 2;
  g_nHoverTop = 600;
  g_nHoverCard = 4;
  form->cardImage0[4].SetTop(595);
  g_nLastLowered = 7;
  // A single move over the table surface ends the bank hover, hides the caption, hides the
  // neighbours' information, lowers the hovered card and ends the video hover.
  Pic1_MouseMove(0, 0, 1, 1);
  EXPECT_EQ(form->Bank.PictureResource(), 600);
  EXPECT_FALSE(g_bBankHover);
  EXPECT_FALSE(form->lblShow.Visible());
  EXPECT_EQ(informationHidden, 1);
  // A card at 595 counts as lifted by the hover and goes back to g_nHoverTop.
  EXPECT_DOUBLE_EQ(form->cardImage0[4].Top(), 600);
  EXPECT_EQ(g_nHoverCard, -1);
  EXPECT_EQ(g_nLastLowered, -1);
  EXPECT_FALSE(g_bVideoHover);
  EXPECT_EQ(plugin.control.calls, std::vector<std::string>{"ShowVkVideo 1 0"});
  EXPECT_EQ(g_nVideoSeat, 0);
}

TEST_F(ButtonTest, ACardNoLongerLiftedByTheHoverStaysWhereItIs) {
  g_nHoverTop = 600;
  g_nHoverCard = 4;
  form->cardImage0[4].SetTop(576);  // raised by a click meanwhile
  // The card at 576 is not where the hover lifted it, so it is left in place. The hover card index
  // is also kept.
  imgLocation_MouseMove(0, 0, 1, 1);
  EXPECT_DOUBLE_EQ(form->cardImage0[4].Top(), 576);
  EXPECT_EQ(g_nHoverCard, 4);
  EXPECT_EQ(g_nLastLowered, -1);
}

TEST_F(ButtonTest, TheFrameBehindTheCaptionEndsOnlyBankCardAndPhraseHovers) {
  // The action-bar hover on button 1 survives the move over imgLocation. The bank and phrase
  // hovers do not.
  AnNiu_MouseMove(1, 0, 0, 1, 1);
  Bank_MouseMove(0, 0, 1, 1);
  imgword2_MouseMove(0, 0, 1, 1);
  imgLocation_MouseMove(0, 0, 1, 1);
  EXPECT_EQ(form->AnNiu[1].PictureResource(), 153);
  EXPECT_EQ(form->Bank.PictureResource(), 600);
  EXPECT_EQ(form->imgword2.PictureResource(), 517);
}
