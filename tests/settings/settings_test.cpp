// The dialect list, the settings dialog and the table colour switch.
#include <map>

#include "settings/table_colour.h"
#include "settings_test.h"
#include "support/fake_item_plugin.h"
#include "table_window/gif_loader.h"
#include "table_window/ini_file.h"

using namespace shared;
namespace field = shared::wire::chat;

namespace {

// The fixture seats the table after the base SetUp, so the form, the settings dialog and the
// dialect list can be built in every test.
class Settings : public testsupport::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Seat();
  }
  // A dialect.ini of n dialects (codes 10, 11, ...) with dialect chosen as default.
  void WriteDialects(const QString& path, int n, int chosen) {
    // Removed first so that keys from an earlier write cannot survive. Key k holds the name 方言k
    // under dialect1 and the code 9 + k under dialect2, so key 14 carries code 23.
    QFile::remove(path);
    table_window::classIniFile ini;
    ini.INIFileName(path);
    ini.WriteIniKey("dialect1", "num", QString::number(n));
    ini.WriteIniKey("default", "num", QString::number(chosen));
    ini.WriteIniKey("dialect2", "num", QString::number(n));
    for (int k = 1; k <= n; ++k) {
      ini.WriteIniKey("dialect1", QString::number(k), QStringLiteral("方言%1").arg(k));
      ini.WriteIniKey("dialect2", QString::number(k), QString::number(9 + k));
    }
  }
  // Indexes of the visible labels, joined by spaces, over every label up to UBound.
  QString Shown() const {
    auto& list = *settings::FrmDialect;
    QStringList on;
    for (int k = 0; k <= list.Lbl_dialect.UBound(); ++k)
      if (list.Lbl_dialect[k].Visible()) on << QString::number(k);
    return on.join(QLatin1Char(' '));
  }
  // Returns the first label with the fore colour 0x0000FF, or -1 when there is none. Because the
  // default in the file is one-based, a chosen value of 3 marks label 2.
  int RedLabel() const {
    auto& list = *settings::FrmDialect;
    for (int k = 0; k <= list.Lbl_dialect.UBound(); ++k)
      if (list.Lbl_dialect[k].ForeColor() == 0x0000FF) return k;
    return -1;
  }
};

// Twelve dialects make pages of nine: labels 0–8, then 9–11. Label 10 sits at the same top as
// label 1, so the second page reuses the slots of the first. Scrolling past either end leaves the
// page where it is.
TEST_F(Settings, DialectPagesOfNine) {
  WriteDialects(folder.filePath("dialect.ini"), 12, 3);
  auto& list = settings::DialectList();
  EXPECT_EQ(Shown(), "0 1 2 3 4 5 6 7 8");
  EXPECT_EQ(RedLabel(), 2);
  EXPECT_DOUBLE_EQ(list.Lbl_dialect[1].Top(), 32 + 25 + 5.5);
  EXPECT_DOUBLE_EQ(list.Lbl_dialect[10].Top(), list.Lbl_dialect[1].Top());
  list.Img_scr_Click(1);
  EXPECT_EQ(Shown(), "9 10 11");
  list.Img_scr_Click(1);
  EXPECT_EQ(Shown(), "9 10 11");
  list.Img_scr_Click(0);
  EXPECT_EQ(Shown(), "0 1 2 3 4 5 6 7 8");
  list.Img_scr_Click(0);
  EXPECT_EQ(Shown(), "0 1 2 3 4 5 6 7 8");
}

// The number of labels stops at 18, both for 30 dialects and for a num of 100000 over only 40
// entries. A chosen dialect on the second page, such as 11 of 12, opens the list on that page. An
// empty file keeps one label and shows none.
TEST_F(Settings, DialectFilesOfEverySize) {
  const struct {
    int n, chosen;
    const char* shown;
    int labels;
  } cases[] = {
      {12, 11, "9 10 11", 12},
      {5, 2, "0 1 2 3 4", 5},
      {9, 0, "0 1 2 3 4 5 6 7 8", 9},
      {30, 25, "0 1 2 3 4 5 6 7 8", 18},
      {100000, 1, "0 1 2 3 4 5 6 7 8", 18},
      {0, 0, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << "/" << c.chosen);
    DeleteWindows();
    deleteMore();
    WriteDialects(folder.filePath("dialect.ini"), std::min(c.n, 40), c.chosen);
    // Rewrites num alone so that it claims more dialects than the file holds.
    if (c.n > 40) {
      table_window::classIniFile ini;
      ini.INIFileName(folder.filePath("dialect.ini"));
      ini.WriteIniKey("dialect1", "num", QString::number(c.n));
    }
    settings::DialectList();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(settings::FrmDialect->Lbl_dialect.UBound() + 1, c.labels);
    settings::FrmDialect->Img_scr_Click(1);  // never fails
    settings::MarkChosenDialect(40);         // outside the labels: nothing
  }
}

// Label 13 on the second page is key 14, whose code is 23. The double click sends that code,
// stores 14 as the default in g_sDialectIni and hides the list.
TEST_F(Settings, ADoubleClickSendsAndKeepsTheChoice) {
  WriteDialects(folder.filePath("dialect.ini"), 14, 1);
  g_sDialectIni = folder.filePath("pl_dialect.ini");
  WriteDialects(g_sDialectIni, 14, 1);
  auto& list = settings::DialectList();
  list.Img_scr_Click(1);
  list.Lbl_dialect_Click(13);
  list.Lbl_dialect_DblClick(13);
  const MessageFrame f = Sent();
  EXPECT_EQ(f[field::kDialectMark], 2);
  EXPECT_EQ(f.U32BE(field::kDialectCode), 23u);  // the code under key 14
  EXPECT_EQ(f.U32BE(field::kKind), 2305u);
  table_window::classIniFile ini;
  ini.INIFileName(g_sDialectIni);
  EXPECT_EQ(ini.GetIniKey("default", "num"), "14");
  EXPECT_FALSE(list.Visible());
}

// The default file puts code 10 under label 0, and the four code bytes hold it high byte first,
// which matches U32BE.
TEST_F(Settings, TheFrameOfCode10) {
  auto& list = settings::DialectList();  // the default file: 普通话 10 first
  list.Lbl_dialect_DblClick(0);
  const MessageFrame f = Sent();
  const uint8_t want[] = {0, 0, 0, 10};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f[field::kDialectCode + k], want[k]);
  EXPECT_EQ(f[236], 0);
  EXPECT_EQ(f[238], 9);
  EXPECT_EQ(f[239], 1);
}

// A code of "12345", a code of "x", and label 17, which is past the dialects loaded, each send
// nothing.
TEST_F(Settings, AMissingOrOddCodeSendsNothing) {
  auto& list = settings::DialectList();
  g_asDialectCode[1] = QStringLiteral("12345");
  g_asDialectCode[2] = QStringLiteral("x");
  for (int k : {1, 2, 17}) list.Lbl_dialect_DblClick(k);
  EXPECT_TRUE(NothingSent());
}

// The tip is placed relative to the list: 1700 to the right, and 350 below its top for label 0 or
// 800 below for label 1. Moving over the form hides the tip and resets the hover index to -1.
TEST_F(Settings, TheTipFollowsThePointer) {
  auto& list = settings::DialectList();
  list.Move(3000, 1500);
  list.Lbl_dialect_MouseMove(0);
  ASSERT_TRUE(settings::frmTiShi->Visible());
  EXPECT_DOUBLE_EQ(settings::frmTiShi->Top(), 1500 + 350);
  EXPECT_DOUBLE_EQ(settings::frmTiShi->Left(), 3000 + 1700);
  list.Lbl_dialect_MouseMove(1);
  EXPECT_DOUBLE_EQ(settings::frmTiShi->Top(), 1500 + 800);
  list.Form_MouseMove();
  EXPECT_FALSE(settings::frmTiShi->Visible());
  EXPECT_EQ(g_nDialectHover, -1);
}

// Cancel (Command1_Click(1)) undoes every row clicked while the dialog was open. Music ends on
// whether its row was clicked once or twice, and after Cancel the pictures of rows 1 and 4 are
// back to 174 and 175.
TEST_F(Settings, CancelUndoesEachChangedRow) {
  g_bMusicOn = true;
  g_nColorDepth = 32;
  struct Case {
    const char* name;
    std::vector<int> clicks;
    bool music, sound, blue;  // after Cancel
  };
  const Case cases[] = {
      {"music twice", {1, 1}, true, true, false},
      {"music once", {1}, true, true, false},
      {"sound and colour", {2, 3}, true, true, false},
      {"video", {4}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& w = settings::Settings();
    settings::ShowVosSet();
    for (int row : c.clicks) w.Command2_Click(row);
    w.Command1_Click(1);
    EXPECT_EQ(g_bMusicOn, c.music);
    EXPECT_EQ(g_bSystemSoundOn, c.sound);
    EXPECT_EQ(g_bBlueTable, c.blue);
    EXPECT_EQ(w.Command2[1].PictureResource(), 174);
    EXPECT_EQ(w.Command2[4].PictureResource(), 175);
    EXPECT_FALSE(w.Visible());
  }
}

// A click made before the dialog was closed and reopened through ToggleVosSet is still undone by
// the next Cancel. Once OK has kept a change, a later Cancel with no new clicks leaves that change
// in place.
TEST_F(Settings, AClickBeforeAnotherCloseCountsAtCancel) {
  g_bMusicOn = true;
  auto& w = settings::Settings();
  w.Command2_Click(1);
  settings::ToggleVosSet();
  settings::ToggleVosSet();
  w.Command1_Click(1);
  EXPECT_TRUE(g_bMusicOn);
  w.Command2_Click(1);
  w.Command1_Click(0);  // OK keeps it
  settings::ShowVosSet();
  w.Command1_Click(1);
  EXPECT_FALSE(g_bMusicOn);
  EXPECT_EQ(w.Command2[1].PictureResource(), 175);
}

// At a colour depth of 16, the colour row records no change and the table stays not blue.
TEST_F(Settings, SixteenBitColourBlocksTheColourRow) {
  g_nColorDepth = 16;
  auto& w = settings::Settings();
  w.Command2_Click(3);
  EXPECT_FALSE(w.m_abRowChanged[3]);
  EXPECT_FALSE(g_bBlueTable);
}

// The list opens on the page of the default stored in g_sDialectIni (11 here, so label 10 and the
// page 9–11), not the default in dialect.ini. Its top is placed at 0.298 of the form height.
// Clicking another row leaves it open, and clicking row 0 again closes it.
TEST_F(Settings, TheDialectRowOpensAndClosesTheList) {
  g_sDialectIni = folder.filePath("pl_dialect.ini");
  WriteDialects(g_sDialectIni, 12, 11);
  WriteDialects(folder.filePath("dialect.ini"), 12, 1);
  auto& w = settings::Settings();
  w.Command2_Click(0);
  ASSERT_TRUE(settings::FrmDialect->Visible());
  EXPECT_EQ(Shown(), "9 10 11");
  EXPECT_EQ(RedLabel(), 10);
  EXPECT_DOUBLE_EQ(settings::FrmDialect->Top(), 0.298 * form->Height());
  w.Command2_Click(4);
  EXPECT_TRUE(settings::FrmDialect->Visible());
  w.Command2_Click(0);
  EXPECT_FALSE(settings::FrmDialect->Visible());
}

// For each entry except 6 and 7, which have no counterpart, mapping to the other colour and then
// mapping back with false gives the same result as mapping directly with false. The fixed checks
// below pin single entries, such as bid entry 17 going to 14.
TEST(TableColourCounterparts, EveryEntryAndBack) {
  for (int e = 0; e < 20; ++e) {
    if (e == 6 || e == 7) {
      EXPECT_EQ(settings::BidBubbleIn(e, true), -1);
      continue;
    }
    EXPECT_EQ(settings::BidBubbleIn(settings::BidBubbleIn(e, true), false), settings::BidBubbleIn(e, false))
        << e;
  }
  EXPECT_EQ(settings::BidBubbleIn(17, true), 14);
  EXPECT_EQ(settings::BombBubbleIn(5, true), 13);
  EXPECT_EQ(settings::BombBubbleIn(17, true), 16);
  EXPECT_EQ(settings::BombBubbleIn(16, false), 17);
  EXPECT_EQ(settings::BombBubbleIn(18, true), -1);
}

// Switching to blue turns the bomb bubble image 5 into 13 and repaints only Speak of the bubble
// seat, 3; the announcement in seat 1 keeps its picture. The alarm shown stays shown, and Pic1
// takes Pic3. Switching back restores image 5 and Pic5.
TEST_F(Settings, TheColourSwitchRecoloursWhatIsOnShow) {
  g_nColorDepth = 32;
  g_bHandInProgress = true;
  // The right seat's bomb bubble 炸, the top seat's alarm, an announcement in the left seat.
  g_nBubbleSeat = 3;
  g_bBidBubbles = false;
  g_nBubbleImage = 5;
  form->Speak[3].SetVisible(true);
  form->Speak[1].SetVisible(true);
  form->Speak[1].SetPicture(QImage(4, 4, QImage::Format_RGB32), 897);
  form->Waring[1].SetVisible(true);
  settings::ApplyTableColour(true, true);
  EXPECT_EQ(g_nBubbleImage, 13);
  EXPECT_EQ(form->Speak[3].PictureResource(), 873);
  EXPECT_EQ(form->Speak[1].PictureResource(), 897);  // not the seat of the bubble state
  EXPECT_TRUE(form->Waring[1].Visible());
  EXPECT_FALSE(form->Waring[0].Visible());
  EXPECT_DOUBLE_EQ(form->imgLocation.Top(), 654);
  EXPECT_EQ(form->Pic1.Picture(), form->Pic3.Picture());
  settings::ApplyTableColour(false, false);
  EXPECT_EQ(g_nBubbleImage, 5);
  EXPECT_EQ(form->Speak[3].PictureResource(), 865);
  EXPECT_EQ(form->Pic1.Picture(), form->Pic5.Picture());
}

// The switch hands the chosen table picture to the table: it is decoded when
// the table shows it, and the pictures of the other scale and colour depth
// never are.
TEST_F(Settings, TheColourSwitchDecodesOnlyTheTableItShows) {
  g_nColorDepth = 32;
  platform::ForgetRecentPictures();
  // Takes a snapshot of how often each table picture has been decoded, so each step can be
  // compared against the one before.
  const auto decodes = [] {
    std::map<std::string, int> times;
    for (const char* name : {"Pic2", "Pic3", "Pic4", "Pic5", "Pic6", "Pic7"})
      times[name] = table_window::DesignPictureObject(QLatin1String(name)).TimesDecoded();
    return times;
  };
  std::map<std::string, int> want = decodes();
  settings::ApplyTableColour(true, true);
  EXPECT_EQ(decodes(), want);  // not shown yet
  (void)form->grab();
  // Grabbing the form paints it, which decodes the chosen picture once, while the other pictures
  // stay untouched.
  ++want["Pic3"];
  EXPECT_EQ(decodes(), want);
  settings::ApplyTableColour(false, false);
  (void)form->grab();
  ++want["Pic5"];
  EXPECT_EQ(decodes(), want);
}

// With bid bubbles, image 17 becomes 14, the same result BidBubbleIn gives. Image 6 has no
// counterpart, so both the image and the picture of Speak[2] stay as they are.
TEST_F(Settings, BidBubblesLeaveAlarmsAlone) {
  g_bHandInProgress = true;
  g_bBidBubbles = true;
  g_nBubbleSeat = 2;
  g_nBubbleImage = 17;
  form->Speak[2].SetVisible(true);
  settings::ApplyTableColour(true, true);
  EXPECT_EQ(g_nBubbleImage, 14);
  EXPECT_EQ(form->Speak[2].PictureResource(), 650);
  g_nBubbleImage = 6;  // outside the counterparts: left as it is
  settings::ApplyTableColour(false, true);
  EXPECT_EQ(g_nBubbleImage, 6);
  EXPECT_EQ(form->Speak[2].PictureResource(), 650);
}

}  // namespace

// Toggling and cancelling the sound row before any plug-in is up reaches nothing. With the fake
// plug-in up, the toggle and the Cancel send two rec_state calls, the second one restoring the
// sound, which ends on.
TEST_F(Settings, TheSoundSwitchAndItsUndoReachTheItemPlugIn) {
  g_bSystemSoundOn = true;
  auto& w = settings::Settings();
  settings::ShowVosSet();
  w.Command2_Click(2);  // no plug-in: nothing to tell
  w.Command1_Click(1);
  testsupport::FakeItemPluginUp plugin(host);
  settings::ShowVosSet();
  w.Command2_Click(2);
  w.Command1_Click(1);  // Cancel switches it back
  EXPECT_EQ(plugin.control.calls, (std::vector<std::string>{"rec_state 1 0", "rec_state 1 1"}));
  EXPECT_TRUE(g_bSystemSoundOn);
}
