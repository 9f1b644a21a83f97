/*
 * Checks the main form's two layout passes, LayoutTableControls and then
 * LayoutCardAndInfoControls, at the full scale 1.0 and the reduced scale 0.78125. LayOut picks the
 * scale and first sets several shared globals (dialect ini, settling count, seat wealth, hover
 * flags) so that a test can see the passes reset them. It then runs both passes in that order.
 * ExpectRects compares each control's left, top, width and height to within 1e-9, skipping sizes
 * given as kAny. Touched lists controls in a fixed order, so the visible ones after layout can be
 * compared with one expected list, and the upper bounds of the control arrays are checked as well.
 */
#include "table_window/table_layout.h"

#include "shared/seat_state.h"
#include "shared/window_state.h"
#include "support/main_form_test.h"

using namespace table_window;
using namespace shared;

namespace {

// Positions are always compared. A width or height equal to kAny is skipped, for controls that
// take their picture's size or whose size the test leaves open.
constexpr double kAny = -1;  // a size the test does not fix

// One expected rectangle: name labels failures through SCOPED_TRACE, and control points at a form
// member that the test does not own.
struct Rect {
  std::string name;
  const platform::Control* control;
  double left, top, width, height;
};

void ExpectRects(const std::vector<Rect>& rects) {
  for (const Rect& r : rects) {
    SCOPED_TRACE(r.name);
    // The 1e-9 tolerance lets values such as 489.7 match despite binary rounding; design values
    // times 0.78125, which is 25/32, come out exact.
    EXPECT_NEAR(r.control->Left(), r.left, 1e-9);
    EXPECT_NEAR(r.control->Top(), r.top, 1e-9);
    if (r.width != kAny) {
      EXPECT_NEAR(r.control->Width(), r.width, 1e-9);
    }
    if (r.height != kAny) {
      EXPECT_NEAR(r.control->Height(), r.height, 1e-9);
    }
  }
}

// The form member inherited from MainFormTest holds every control checked here and is rebuilt by
// MainFormTest::SetUp.
class LayoutTest : public testsupport::MainFormTest {
 protected:
  void LayOut(float scale) {
    // AtScale is called before either pass, so both passes run at the chosen scale.
    AtScale(scale);
    g_sDialectIni = QStringLiteral("x_dialect.ini");
    g_nItemSettling = 1;
    g_anSeatWealth = {3, 3, 3, 3};
    // Sets one flag in each hover array: the last of AnNiu's 9 entries, the last of Jiaofen's 7
    // and slot 2 of Operation's 6. The reset test can then see each array cleared.
    g_avOperationHover[2] = g_avJiaofenHover[6] = g_avAnNiuHover[8] = true;
    LayoutTableControls();
    LayoutCardAndInfoControls();
  }
  // Names of the controls of a list that are visible.
  static std::vector<std::string> VisibleOf(
      const std::vector<std::pair<std::string, platform::Control*>>& list) {
    std::vector<std::string> out;
    for (const auto& [name, control] : list)
      if (control->Visible()) out.push_back(name);
    return out;
  }
  // This order fixes the order of the visible names: single controls come first, then each array
  // by index, and the expected list in the visibility test follows it.
  std::vector<std::pair<std::string, platform::Control*>> Touched() {
    auto& f = *form;
    std::vector<std::pair<std::string, platform::Control*>> list = {{"Vesko", &f.Vesko},
                                                                    {"lblShow", &f.lblShow},
                                                                    {"Location", &f.Location},
                                                                    {"imgword1", &f.imgword1},
                                                                    {"imgword2", &f.imgword2},
                                                                    {"imgLocation", &f.imgLocation},
                                                                    {"Time_Img", &f.Time_Img},
                                                                    {"Number", &f.Number},
                                                                    {"Bank", &f.Bank},
                                                                    {"bombPlayer", &f.bombPlayer},
                                                                    {"UcDiZhu", &f.UcDiZhu},
                                                                    {"imgCardMove", &f.imgCardMove},
                                                                    {"imgDipaiTask", &f.imgDipaiTask},
                                                                    {"imgBeishu_o", &f.imgBeishu_o},
                                                                    {"lblBeishu", &f.lblBeishu},
                                                                    {"imgDifen", &f.imgDifen},
                                                                    {"lblDifen_o", &f.lblDifen_o},
                                                                    {"Imgwealth", &f.Imgwealth},
                                                                    {"lbwealth", &f.lbwealth},
                                                                    {"Lbchat", &f.Lbchat},
                                                                    {"Chat", &f.Chat},
                                                                    {"Bird", &f.Bird},
                                                                    {"WebBrowser1", &f.WebBrowser1}};
    // Adds the name plus the index for indices 0 through last inclusive, so add("AnNiu", f.AnNiu,
    // 8) adds AnNiu0 to AnNiu8.
    auto add = [&](const char* name, auto& array, int last) {
      for (int i = 0; i <= last; ++i) list.push_back({name + std::to_string(i), &array[i]});
    };
    add("Waring", f.Waring, 2);
    add("Tou", f.Tou, 3);
    add("AnNiu", f.AnNiu, 8);
    add("Nid", f.Nid, 3);
    add("Cash", f.Cash, 3);
    add("Level", f.Level, 3);
    add("OK", f.OK, 3);
    add("Speak", f.Speak, 3);
    add("imgVesko", f.imgVesko, 3);
    add("Operation", f.Operation, 5);
    add("imgDipai", f.imgDipai, 7);
    // The underscore keeps the array's own digit apart from the index, as in cardImage0_26.
    add("cardImage0_", f.cardImage0, 26);
    add("cardImage3_", f.cardImage3, 26);
    add("SmallcardImage2_", f.SmallcardImage2, 12);
    add("btnJiaofen", f.btnJiaofen, 3);
    add("imgVkkuang", f.imgVkkuang, 3);
    add("Sysmsg", f.Sysmsg, 1);
    add("sc_chat", f.sc_chat, 1);
    add("lbfont", f.lbfont, 2);
    return list;
  }
};

}  // namespace

// At scale 1.0, places and sizes are the design values. The AnNiu buttons are checked here only
// for position; their sizes are checked in the loop below.
TEST_F(LayoutTest, TableControlsAtTheFullScale) {
  LayOut(1.0f);
  auto& f = *form;
  ExpectRects({
      {"Vesko", &f.Vesko, 920, 92, 97, 145},
      {"Tou0", &f.Tou[0], 10, 666, 85, 90},
      {"Tou1", &f.Tou[1], 7, 15, 70, 62},
      {"Tou2", &f.Tou[2], 347, 15, 70, 62},
      {"Tou3", &f.Tou[3], 694, 15, 70, 62},
      {"AnNiu0", &f.AnNiu[0], 570, 730, kAny, kAny},
      {"AnNiu1", &f.AnNiu[1], 648, 706, kAny, kAny},
      {"AnNiu2", &f.AnNiu[2], 716, 705.5, kAny, kAny},
      {"AnNiu3", &f.AnNiu[3], 782, 704, kAny, kAny},
      {"AnNiu4", &f.AnNiu[4], 847, 704, kAny, kAny},
      {"AnNiu5", &f.AnNiu[5], 647, 737, kAny, kAny},
      {"AnNiu6", &f.AnNiu[6], 715, 737, kAny, kAny},
      {"AnNiu7", &f.AnNiu[7], 781, 735, kAny, kAny},
      {"AnNiu8", &f.AnNiu[8], 847, 736, kAny, kAny},
      {"Nid0", &f.Nid[0], 181, 698, 161, 25},
      {"Cash0", &f.Cash[0], 181, 722, 161, 17},
      {"Level0", &f.Level[0], 181, 745, 161, 17},
      {"Nid1", &f.Nid[1], 165, 13, 161, 25},
      {"Cash1", &f.Cash[1], 165, 38, 161, 17},
      {"Level1", &f.Level[1], 165, 62, 161, 17},
      {"Cash2", &f.Cash[2], 509, 40, 161, 17},
      {"Level3", &f.Level[3], 852, 62, 161, 17},
      {"Location", &f.Location, 760, 669, 161, 25},
      {"imgword1", &f.imgword1, 635.5, 658, 52, 21},
      {"imgword2", &f.imgword2, 636, 681, 52, 21},
      {"imgLocation", &f.imgLocation, 626, 653, 398, 50},
      {"OK0", &f.OK[0], 460, 610, 70, 29},
      {"OK1", &f.OK[1], 60, 280, 70, 29},
      {"OK2", &f.OK[2], 460, 115, 70, 29},
      {"OK3", &f.OK[3], 900, 280, 70, 29},
      {"Speak1", &f.Speak[1], 70, 355, kAny, kAny},
      {"Speak2", &f.Speak[2], 440, 140, kAny, kAny},
      {"Speak3", &f.Speak[3], 760, 355, kAny, kAny},
      {"Bank", &f.Bank, 690, 666, 60, 29},
  });
  // All nine sizes must fall within one range: 59 to 63 wide and 29 to 30 high.
  for (int i = 0; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(f.AnNiu[i].Width(), 59);  // each button takes its picture's size
    EXPECT_LE(f.AnNiu[i].Width(), 63);
    EXPECT_GE(f.AnNiu[i].Height(), 29);
    EXPECT_LE(f.AnNiu[i].Height(), 30);
  }
  // At full scale Speak1 keeps its picture unstretched, while at the reduced scale Speak2 is
  // stretched to 81 x 81.
  EXPECT_FALSE(f.Speak[1].Stretch());
  EXPECT_EQ(f.AnNiu[2].PictureResource(), 154);  // 开始
  EXPECT_EQ(f.AnNiu[3].PictureResource(), 158);  // 方言
}

// At 0.78125 most places and sizes are the design values times the scale, so Vesko's 920, 92, 97,
// 145 become 718.75, 71.875, 75.78125, 113.28125. The Nid, Cash and Level labels move but keep 161
// x 25 and 161 x 17, and controls such as Speak and imgword get values of their own rather than
// scaled ones.
TEST_F(LayoutTest, TableControlsAtTheReducedScale) {
  LayOut(0.78125f);
  auto& f = *form;
  ExpectRects({
      {"Vesko", &f.Vesko, 718.75, 71.875, 75.78125, 113.28125},
      {"Tou0", &f.Tou[0], 7.8125, 520.3125, 66.40625, 70.3125},
      {"Tou1", &f.Tou[1], 5.46875, 11.71875, 54.6875, 48.4375},
      {"Tou2", &f.Tou[2], 275, 11.71875, 54.6875, 48.4375},
      {"Tou3", &f.Tou[3], 542.1875, 11.71875, 54.6875, 48.4375},
      {"AnNiu0", &f.AnNiu[0], 445.3125, 574.21875, kAny, kAny},
      {"AnNiu1", &f.AnNiu[1], 506.25, 551.5625, kAny, kAny},
      {"AnNiu2", &f.AnNiu[2], 559.375, 551.171875, kAny, kAny},
      {"AnNiu3", &f.AnNiu[3], 610.9375, 550, kAny, kAny},
      {"AnNiu4", &f.AnNiu[4], 661.71875, 550, kAny, kAny},
      {"AnNiu5", &f.AnNiu[5], 505.46875, 575.78125, kAny, kAny},
      {"AnNiu6", &f.AnNiu[6], 558.59375, 575.78125, kAny, kAny},
      {"AnNiu7", &f.AnNiu[7], 610.15625, 574.21875, kAny, kAny},
      {"AnNiu8", &f.AnNiu[8], 661.71875, 575, kAny, kAny},
      {"Nid0", &f.Nid[0], 141.40625, 545.3125, 161, 25},
      {"Cash1", &f.Cash[1], 128.90625, 29.6875, 161, 17},
      {"Cash2", &f.Cash[2], 397.65625, 31.25, 161, 17},
      {"Level3", &f.Level[3], 665.625, 48.4375, 161, 17},
      {"Location", &f.Location, 593.75, 522.65625, 161, 25},
      {"imgword1", &f.imgword1, 496.484375, 514.0625, 44, 17},
      {"imgword2", &f.imgword2, 496.875, 532.03125, 43, 18},
      {"imgLocation", &f.imgLocation, 488.28125, 510.9375, 312, 40},
      {"OK3", &f.OK[3], 703.125, 218.75, 70, 29},
      {"Speak1", &f.Speak[1], 90.4375, 277.34375, 81, 81},
      {"Speak2", &f.Speak[2], 351.5625, 101.5625, 81, 81},
      {"Speak3", &f.Speak[3], 607.1875, 277.34375, 81, 81},
      {"Bank", &f.Bank, 539.0625, 520.3125, 46.875, 22.65625},
  });
  // At the reduced scale the nine buttons must fall between 48 and 50 wide and between 24 and 25
  // high.
  for (int i = 0; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(f.AnNiu[i].Width(), 48);
    EXPECT_LE(f.AnNiu[i].Width(), 50);
    EXPECT_GE(f.AnNiu[i].Height(), 24);
    EXPECT_LE(f.AnNiu[i].Height(), 25);
  }
  EXPECT_TRUE(f.Speak[2].Stretch());
  // At the reduced scale, imgLocation shows picture resource 876.
  EXPECT_EQ(f.imgLocation.PictureResource(), 876);
  // Cash(0) and Nid keep the design font; Cash 1..3 and every Level use size 8.
  EXPECT_EQ(f.Cash[0].font().pointSizeF(), 9);
  EXPECT_EQ(f.Nid[2].font().pointSizeF(), 9);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.Cash[k].font().pointSizeF(), 8);
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(f.Level[k].font().pointSizeF(), 8);
}

// At full scale, Operation 0 to 2 step 89.7 to the right at one top, Operation 3 to 5 stack
// upwards by 23 at left 970, and the four btnJiaofen buttons step 72 apart from 360.
TEST_F(LayoutTest, CardAndInfoControlsAtTheFullScale) {
  LayOut(1.0f);
  auto& f = *form;
  std::vector<Rect> rects = {
      {"Operation0", &f.Operation[0], 400, 470, 69, 29},
      {"Operation1", &f.Operation[1], 489.7, 470, 69, 29},
      {"Operation2", &f.Operation[2], 579.4, 470, 69, 29},
      {"Operation3", &f.Operation[3], 970, 627, 53, 23},
      {"Operation4", &f.Operation[4], 970, 604, 53, 23},
      {"Operation5", &f.Operation[5], 970, 581, 53, 23},
      {"btnJiaofen0", &f.btnJiaofen[0], 360, 470, 60, 40},
      {"btnJiaofen1", &f.btnJiaofen[1], 432, 470, 60, 40},
      {"btnJiaofen2", &f.btnJiaofen[2], 504, 470, 60, 40},
      {"btnJiaofen3", &f.btnJiaofen[3], 576, 470, 60, 40},
      {"imgDipai0", &f.imgDipai[0], 415, 305, 82, 108},
      {"imgDipai1", &f.imgDipai[1], 527, 305, 82, 108},
      {"imgDipaiTask", &f.imgDipaiTask, 480, 113, 90, 60},
      {"Time_Img", &f.Time_Img, 920, 257, 62, 58},
      {"Number", &f.Number, 946, 283, 27, 24},
      {"imgBeishu_o", &f.imgBeishu_o, 8, 608, 80, 40},
      {"lblBeishu", &f.lblBeishu, 48, 616, 36, 28},
      {"imgDifen", &f.imgDifen, 8, 566, 80, 40},
      {"lblDifen_o", &f.lblDifen_o, 40, 576, 36, 28},
      {"Imgwealth", &f.Imgwealth, 8, 558, 80, 40},
      {"lbwealth", &f.lbwealth, 58, 570, 36, 28},
      // A list box keeps whole lines: asked for 12, a line takes what one row needs.
      {"Sysmsg0", &f.Sysmsg[0], 312, 693, 281, kAny},
      {"Sysmsg1", &f.Sysmsg[1], 312, 693 + f.Sysmsg[0].Height() - 1, 281, f.Sysmsg[0].Height()},
      {"Lbchat", &f.Lbchat, 594, 695, 25, 33},
      {"sc_chat0", &f.sc_chat[0], 594, 695, 25, 9},
      {"sc_chat1", &f.sc_chat[1], 594, 717.5, 25, 9},
      {"Chat", &f.Chat, 312, 728, 250, 26},
      {"Bird", &f.Bird, 938, 682, 75, 74},
      {"WebBrowser1", &f.WebBrowser1, 939, 683, 79, 78},
      {"lbfont0", &f.lbfont[0], 424, 280, 179, 27},
      {"lbfont1", &f.lbfont[1], 424, 312, 179, 27},
      {"lbfont2", &f.lbfont[2], 424, 344, 179, 27},
      {"imgCardMove", &f.imgCardMove, f.imgCardMove.Left(), f.imgCardMove.Top(), 80, 108},
  };
  // imgVesko k sits at 925 + 12.5 * k, which gives 925, 937.5, 950 and 962.5; imgVkkuang is
  // checked only for its 80 x 108 size, wherever it stands.
  for (int k = 0; k <= 3; ++k) {
    rects.push_back({"imgVesko" + std::to_string(k), &f.imgVesko[k], 925 + 12.5 * k, 156, 50, 75});
    rects.push_back({"imgVkkuang" + std::to_string(k), &f.imgVkkuang[k], f.imgVkkuang[k].Left(),
                     f.imgVkkuang[k].Top(), 80, 108});
  }
  // Checks the first, middle and last of the 27 card slots: cardImage0 is 90 x 120, while
  // cardImage2 is 80 x 108.
  for (int k : {0, 13, 26}) {
    rects.push_back({"cardImage0_" + std::to_string(k), &f.cardImage0[k], f.cardImage0[k].Left(),
                     f.cardImage0[k].Top(), 90, 120});
    rects.push_back({"cardImage2_" + std::to_string(k), &f.cardImage2[k], f.cardImage2[k].Left(),
                     f.cardImage2[k].Top(), 80, 108});
  }
  // Slots 0 and 12 of SmallcardImage3 are 48 x 62, and only their size is checked.
  for (int k : {0, 12})
    rects.push_back({"SmallcardImage3_" + std::to_string(k), &f.SmallcardImage3[k],
                     f.SmallcardImage3[k].Left(), f.SmallcardImage3[k].Top(), 48, 62});
  ExpectRects(rects);
  EXPECT_EQ(f.btnJiaofen[3].PictureResource(), 184);  // the 过 picture, filled to 60 x 40
  EXPECT_EQ(f.Operation[5].PictureResource(), 191);   // 恢复 on top of the right column
  EXPECT_FALSE(f.imgCardMove.Stretch());
  EXPECT_EQ(f.sc_chat[0].PictureResource(), 201);
  // After the passes, the form's own font size is 10.
  EXPECT_EQ(f.FontSize(), 10);
}

// At 0.78125, Operation0 starts at 400 * 0.78125 = 312.5, the Sysmsg width of 281 becomes
// 219.53125, and the second Sysmsg overlaps the first by 2.34375 instead of 1. The Operation
// buttons take whole sizes of their own, 55 x 24 and 43 x 19.
TEST_F(LayoutTest, CardAndInfoControlsAtTheReducedScale) {
  LayOut(0.78125f);
  auto& f = *form;
  std::vector<Rect> rects = {
      {"Operation0", &f.Operation[0], 312.5, 367.1875, 55, 24},
      {"Operation1", &f.Operation[1], 384, 367.1875, 55, 24},
      {"Operation2", &f.Operation[2], 455.5, 367.1875, 55, 24},
      {"Operation3", &f.Operation[3], 757.8125, 488.8125, 43, 19},
      {"Operation4", &f.Operation[4], 757.8125, 469.8125, 43, 19},
      {"Operation5", &f.Operation[5], 757.8125, 450.8125, 43, 19},
      {"btnJiaofen0", &f.btnJiaofen[0], 281.25, 367.1875, 46.875, 31.25},
      {"btnJiaofen1", &f.btnJiaofen[1], 337.5, 367.1875, 46.875, 31.25},
      {"btnJiaofen2", &f.btnJiaofen[2], 393.75, 367.1875, 46.875, 31.25},
      {"btnJiaofen3", &f.btnJiaofen[3], 450, 367.1875, 46.875, 31.25},
      {"imgDipai0", &f.imgDipai[0], 324.21875, 238.28125, 64.0625, 84.375},
      {"imgDipai1", &f.imgDipai[1], 418.28125, 238.28125, 64.0625, 84.375},
      {"imgDipaiTask", &f.imgDipaiTask, 375, 88.28125, 70.3125, 46.875},
      {"Time_Img", &f.Time_Img, 718.75, 200.78125, 54.6875, 51.5625},
      {"Number", &f.Number, 744.53125, 225.0, 21.09375, 21.875},
      {"imgBeishu_o", &f.imgBeishu_o, 6.25, 475, 62.5, 31.25},
      {"lblBeishu", &f.lblBeishu, 37.5, 481.25, 28.125, 21.875},
      {"imgDifen", &f.imgDifen, 6.25, 442.1875, 62.5, 31.25},
      {"lblDifen_o", &f.lblDifen_o, 31.25, 450, 28.125, 21.875},
      {"Imgwealth", &f.Imgwealth, 6.25, 435.9375, 62.5, 31.25},
      {"lbwealth", &f.lbwealth, 45.3125, 445.3125, 28.125, 21.875},
      {"Sysmsg0", &f.Sysmsg[0], 243.75, 539.0625, 219.53125, kAny},
      {"Sysmsg1", &f.Sysmsg[1], 243.75, 539.0625 + f.Sysmsg[0].Height() - 2.34375, 219.53125,
       f.Sysmsg[0].Height()},
      {"Lbchat", &f.Lbchat, 464.0625, 542.96875, 19.53125, 25.78125},
      {"sc_chat0", &f.sc_chat[0], 464.84375, 542.96875, 20, 8},
      {"sc_chat1", &f.sc_chat[1], 464.0625, 564.84375, 20, 8},
      {"Chat", &f.Chat, 243.75, 570.3125, 195.3125, 7.8125},
      {"Bird", &f.Bird, 732.8125, 532.8125, 58.59375, 57.8125},
      {"WebBrowser1", &f.WebBrowser1, 733.59375, 533.59375, 61.71875, 60.9375},
      {"lbfont0", &f.lbfont[0], 321.25, 218.75, kAny, kAny},
      {"lbfont1", &f.lbfont[1], 321.25, 243.75, kAny, kAny},
      {"lbfont2", &f.lbfont[2], 321.25, 268.75, kAny, kAny},
  };
  // The 925 and the 12.5 step scale to 722.65625 and 9.765625, and 50 x 75 scales to 39.0625 x
  // 58.59375.
  for (int k = 0; k <= 3; ++k)
    rects.push_back({"imgVesko" + std::to_string(k), &f.imgVesko[k], 722.65625 + 9.765625 * k, 121.875,
                     39.0625, 58.59375});
  // cardImage0's 90 x 120 and cardImage1's 80 x 108 scale to 70.3125 x 93.75 and 62.5 x 84.375,
  // while SmallcardImage1 keeps 48 x 62.
  rects.push_back(
      {"cardImage0_5", &f.cardImage0[5], f.cardImage0[5].Left(), f.cardImage0[5].Top(), 70.3125, 93.75});
  rects.push_back(
      {"cardImage1_5", &f.cardImage1[5], f.cardImage1[5].Left(), f.cardImage1[5].Top(), 62.5, 84.375});
  rects.push_back({"SmallcardImage1_5", &f.SmallcardImage1[5], f.SmallcardImage1[5].Left(),
                   f.SmallcardImage1[5].Top(), 48, 62});
  // imgCardMove scales from 80 x 108 to 62.5 x 84.375 and is stretched here, unlike at full scale.
  rects.push_back({"imgCardMove", &f.imgCardMove, f.imgCardMove.Left(), f.imgCardMove.Top(), 62.5, 84.375});
  ExpectRects(rects);
  EXPECT_TRUE(f.imgCardMove.Stretch());
  EXPECT_TRUE(f.imgDipaiTask.Stretch());
  // At the reduced scale the multiple and base-score labels use size 12 and lbwealth uses size 18.
  EXPECT_EQ(f.lblBeishu.font().pointSizeF(), 12);
  EXPECT_EQ(f.lblDifen_o.font().pointSizeF(), 12);
  EXPECT_EQ(f.lbwealth.font().pointSizeF(), 18);
  EXPECT_EQ(f.sc_chat[1].PictureResource(), 204);
}

TEST_F(LayoutTest, OnlyTheTableAndInfoControlsThatBelongShowAfterTheLayout) {
  for (float scale : {1.0f, 0.78125f}) {
    SCOPED_TRACE(scale);
    // Each scale gets a new form: the old one is dropped and the base SetUp builds another, so
    // visibility left by the first pass cannot carry into the second.
    form.reset();
    MainFormTest::SetUp();
    LayOut(scale);
    // The names follow the order of Touched. Every listed control not named here must be hidden,
    // including Vesko, OK, Speak, Operation, the card images and lbwealth.
    const std::vector<std::string> want = {
        "Location", "imgword1", "imgword2", "imgLocation", "Bank",    "imgBeishu_o", "lblBeishu", "Lbchat",
        "Chat",     "Bird",     "Tou0",     "Tou1",        "Tou2",    "Tou3",        "AnNiu0",    "AnNiu1",
        "AnNiu2",   "AnNiu3",   "AnNiu4",   "AnNiu5",      "AnNiu6",  "AnNiu7",      "AnNiu8",    "Nid0",
        "Nid1",     "Nid2",     "Nid3",     "Cash0",       "Cash1",   "Cash2",       "Cash3",     "Level0",
        "Level1",   "Level2",   "Level3",   "Sysmsg0",     "Sysmsg1", "sc_chat0",    "sc_chat1"};
    EXPECT_EQ(VisibleOf(Touched()), want);
  }
}

// LayOut set hover flags, the dialect ini, the settling count and seat wealth before the passes
// ran, and the passes leave all of them cleared. Only AnNiu2 ends up locked, every Operation and
// btnJiaofen button is disabled, and lblBeishu reads "1".
TEST_F(LayoutTest, ButtonsStartDisabledUnhoveredAndTheStartButtonLocked) {
  LayOut(1.0f);
  for (int b = 0; b <= 5; ++b) EXPECT_FALSE(form->Operation[b].Enabled());
  for (int k = 0; k <= 3; ++k) EXPECT_FALSE(form->btnJiaofen[k].Enabled());
  EXPECT_EQ(g_avAnNiuHover, (std::array<bool, 9>{}));
  EXPECT_EQ(g_avOperationHover, (std::array<bool, 6>{}));
  EXPECT_EQ(g_avJiaofenHover, (std::array<bool, 7>{}));
  // The braced list fills the rest with false, so only index 2 is true.
  EXPECT_EQ(g_abAnNiuLocked, (std::array<bool, 9>{false, false, true}));
  EXPECT_TRUE(g_sDialectIni.isEmpty());
  EXPECT_EQ(g_nItemSettling, 0);
  EXPECT_EQ(g_anSeatWealth, (std::array<int32_t, 4>{}));
  EXPECT_EQ(form->lblBeishu.Caption(), "1");
}

// UBound is the inclusive upper index, so Tou with 3 has four elements and cardImage0 with 26 has
// 27.
TEST_F(LayoutTest, ArraysHaveTheirElementsForTheRun) {
  LayOut(1.0f);
  auto& f = *form;
  struct Count {
    const char* name;
    int ubound;
    int have;
  } counts[] = {{"Waring", 2, f.Waring.UBound()},
                {"Tou", 3, f.Tou.UBound()},
                {"AnNiu", 8, f.AnNiu.UBound()},
                {"Nid", 3, f.Nid.UBound()},
                {"OK", 3, f.OK.UBound()},
                {"imgVesko", 3, f.imgVesko.UBound()},
                {"Operation", 5, f.Operation.UBound()},
                {"imgDipai", 7, f.imgDipai.UBound()},
                {"cardImage0", 26, f.cardImage0.UBound()},
                {"cardImage3", 26, f.cardImage3.UBound()},
                {"SmallcardImage0", 12, f.SmallcardImage0.UBound()},
                {"btnJiaofen", 3, f.btnJiaofen.UBound()},
                {"imgVkkuang", 3, f.imgVkkuang.UBound()},
                {"Speak", 3, f.Speak.UBound()},
                {"shanImage", 2, f.shanImage.UBound()},
                {"lbfont", 2, f.lbfont.UBound()},
                {"Sysmsg", 1, f.Sysmsg.UBound()},
                {"sc_chat", 1, f.sc_chat.UBound()}};
  // The name streamed after the check labels which array failed.
  for (const Count& c : counts) EXPECT_EQ(c.have, c.ubound) << c.name;
}
