/*
 * Checks the picture tables that map indexes to GIF resource numbers held as text, at the full and
 * the reduced scale. MakeImageTables(scale) returns the tables for one scale, BuildImageTables
 * fills the shared globals from g_fScaleX, and GifNumberAt turns an entry into a number, raising
 * RunTimeError on an empty entry or a bad index. PictureNumbersInTables and FixedPictureNumbers
 * list the numbers the tables and the fixed pictures use. The last tests load each of them with
 * LoadGifPicture to check that it exists and has the size the layouts assume. An empty entry marks
 * an index with no picture.
 */
#include "table_window/picture_tables.h"

#include <gtest/gtest.h>

#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "table_window/gif_loader.h"

using namespace table_window;

namespace {

// The two scales the tables are built for; 0.78125 is 800/1024, the reduced table's width over the
// full one's.
constexpr float kFull = 1.0f, kReduced = 0.78125f;

}  // namespace

// At full scale the entries shown are the index as text, while the reduced scale maps to other
// numbers except at index 18, which names the same picture at both scales. Empty wants mark
// indexes with no picture: 0, 32 and 34 at full scale, 2 and 50 at reduced.
TEST(BuildImageTables, CardFacesAtBothScales) {
  struct Case {
    float scale;
    int index;
    const char* want;
  } cases[] = {
      {kFull, 3, "3"},       {kFull, 31, "31"},     {kFull, 18, "18"},     {kFull, 16, "16"},
      {kFull, 63, "63"},     {kReduced, 14, "301"}, {kReduced, 3, "303"},  {kReduced, 15, "302"},
      {kReduced, 31, "315"}, {kReduced, 18, "18"},  {kReduced, 16, "353"}, {kReduced, 17, "354"},
      {kReduced, 29, "326"}, {kReduced, 63, "341"}, {kReduced, 62, "340"}, {kFull, 0, ""},
      {kFull, 32, ""},       {kReduced, 50, ""},    {kReduced, 2, ""},     {kFull, 34, ""},
  };
  for (const Case& c : cases) {
    // Names the scale and index in the failure message, since a fresh set of tables is built for
    // each case.
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " index " << c.index);
    EXPECT_EQ(MakeImageTables(c.scale).asCardGif[c.index], QString::fromLatin1(c.want));
  }
}

// Small cards use one set of numbers at both scales, and index 18, which the large table fills at
// both scales, is empty here.
TEST(BuildImageTables, SmallCardsAreTheSameAtBothScalesAndHaveNoBack) {
  for (float scale : {kFull, kReduced}) {
    const shared::PictureTables t = MakeImageTables(scale);
    EXPECT_EQ(t.asSmallCardGif[3], "930");
    EXPECT_EQ(t.asSmallCardGif[15], "942");
    EXPECT_EQ(t.asSmallCardGif[19], "943");
    EXPECT_EQ(t.asSmallCardGif[63], "981");
    EXPECT_EQ(t.asSmallCardGif[16], "982");
    EXPECT_EQ(t.asSmallCardGif[17], "983");
    EXPECT_EQ(t.asSmallCardGif[18], "");
  }
}

// bidbubble 5 and 8 (735, 738) show the numbering running on across the empty entries 6 and 7.
TEST(BuildImageTables, ButtonAndBubbleTablesByScale) {
  struct Case {
    const char* table;
    float scale;
    int index;
    const char* want;
  } cases[] = {
      {"button", kFull, 0, "150"},        {"button", kFull, 19, "169"},    {"button", kReduced, 0, "524"},
      {"button", kReduced, 1, "525"},     {"button", kReduced, 2, "283"},  {"button", kReduced, 19, "300"},
      {"down", kFull, 9, "409"},          {"down", kReduced, 0, "420"},    {"dialog", kReduced, 7, "177"},
      {"operation", kFull, 0, "178"},     {"operation", kFull, 14, "192"}, {"operation", kReduced, 6, "484"},
      {"bid", kFull, 5, "755"},           {"bid", kReduced, 0, "760"},     {"bomb", kReduced, 15, "875"},
      {"bomb", kFull, 16, "471"},         {"bomb", kFull, 17, "472"},      {"bonus", kFull, 0, "897"},
      {"bonus", kFull, 11, "908"},        {"bonus", kFull, 12, "915"},     {"bonus", kFull, 18, "909"},
      {"bonus", kReduced, 23, "914"},     {"bidbubble", kFull, 5, "735"},  {"bidbubble", kFull, 6, ""},
      {"bidbubble", kFull, 7, ""},        {"bidbubble", kFull, 8, "738"},  {"bidbubble", kFull, 14, "650"},
      {"bidbubble", kReduced, 19, "655"}, {"avatar", kReduced, 19, "259"}, {"ready", kFull, 3, "280"},
      {"ready", kFull, 2, "282"},         {"fan1", kFull, 3, "444"},       {"fan1", kReduced, 0, "433"},
      {"fan2", kFull, 0, "633"},          {"fan2", kReduced, 3, "646"},    {"fan3", kFull, 0, "445"},
      {"fan3", kReduced, 3, "440"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.table << " scale " << c.scale << " index " << c.index);
    const shared::PictureTables t = MakeImageTables(c.scale);
    // Copied to std::string so that == compares text rather than pointers; a name matching none of
    // the branches leaves have empty, which fails against any non-empty want.
    const std::string table = c.table;
    QString have;
    if (table == "button") have = t.asButtonGif[c.index];
    if (table == "down") have = t.asButtonDownGif[c.index];
    if (table == "dialog") have = t.asDialogButtonGif[c.index];
    if (table == "operation") have = t.asOperationGif[c.index];
    if (table == "bid") have = t.asBidButtonGif[c.index];
    if (table == "bomb") have = t.asBombBubbleGif[c.index];
    if (table == "bonus") have = t.asBonusBubbleGif[c.index];
    if (table == "bidbubble") have = t.asBidBubbleGif[c.index];
    if (table == "avatar") have = t.asAvatarGif[c.index];
    if (table == "ready") have = t.asReadyGif[c.index];
    if (table == "fan1") have = t.asFanGifPos1[c.index];
    if (table == "fan2") have = t.asFanGifPos2[c.index];
    if (table == "fan3") have = t.asFanGifPos3[c.index];
    EXPECT_EQ(have, QString::fromLatin1(c.want));
  }
}

TEST(BuildImageTables, FillsTheSharedTablesFromTheHorizontalScale) {
  // Clears the globals first, so that entries left by earlier tests cannot pass for this build.
  shared::ResetTableState();
  shared::g_fScaleX = kReduced;
  shared::g_fScaleY = 1.0f;  // only the horizontal scale chooses
  BuildImageTables();
  // 301 and 524 are the reduced-scale entries from the cases above, so the reduced X scale chose
  // the tables even though Y stayed at 1.
  EXPECT_EQ(shared::g_asCardGif[14], "301");
  EXPECT_EQ(shared::g_asButtonGif[0], "524");
  // Resetting again empties the entries and leaves clean globals for later tests.
  shared::ResetTableState();
  EXPECT_EQ(shared::g_asCardGif[14], "");
}

// Operation entry 3 holds "181" at full scale. An empty entry raises TypeMismatch and an index
// past the end raises SubscriptOutOfRange; the FAIL after each call runs only if nothing was
// thrown.
TEST(GifNumberAt, ConvertsAnEntryAndRaisesOnAnEmptyOneOrABadIndex) {
  const shared::PictureTables t = MakeImageTables(kFull);
  EXPECT_EQ(GifNumberAt(t.asOperationGif, 3), 181);
  try {
    GifNumberAt(t.asCardGif, 0);
    FAIL() << "an empty entry converts";
  } catch (const shared::RunTimeError& e) {
    EXPECT_EQ(e.Number(), shared::ErrorNumber::TypeMismatch);
  }
  try {
    GifNumberAt(t.asReadyGif, 4);
    FAIL() << "index 4 of a four-entry table";
  } catch (const shared::RunTimeError& e) {
    EXPECT_EQ(e.Number(), shared::ErrorNumber::SubscriptOutOfRange);
  }
}

TEST(PictureNumbersInTables, ListsBothScalesWithoutThePicturesThatDoNotExist) {
  // Both scales' numbers are in the set. Left out are 180, 183, 186 and their 480-range
  // counterparts, which no table names, and 736 and 737, which the bidbubble gap skips.
  const std::set<int> numbers = PictureNumbersInTables();
  for (int n : {3,   63,  18,  301, 354, 930, 983, 150, 524, 283, 300, 409, 429, 177,
                178, 192, 478, 492, 750, 765, 875, 471, 472, 897, 920, 730, 743, 650,
                655, 240, 259, 280, 282, 441, 448, 433, 440, 633, 636, 643, 646})
    EXPECT_TRUE(numbers.count(n)) << n;
  for (int n : {180, 183, 186, 480, 483, 486, 0, 1, 2, 32, 34, 48, 50, 736, 737})
    EXPECT_FALSE(numbers.count(n)) << n;
  // The fixed numbers are compared as an exact set, so adding or dropping one fails here.
  const std::set<int> fixed = FixedPictureNumbers();
  EXPECT_EQ(fixed, (std::set<int>{201, 202, 203, 204, 410, 411, 412, 413, 516, 517, 518, 519, 520, 521, 522,
                                  523, 600, 601, 876}));
}

TEST(PictureNumbersInTables, EveryNumberIsACompiledInPicture) {
  std::set<int> numbers = PictureNumbersInTables();
  const std::set<int> fixed = FixedPictureNumbers();
  numbers.insert(fixed.begin(), fixed.end());
  std::vector<int> missing;
  // Every missing number is collected and printed in one message rather than stopping at the
  // first.
  for (int n : numbers)
    if (LoadGifPicture(static_cast<int16_t>(n)).isNull()) missing.push_back(n);
  EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
  // The numbers left out of the tables have no compiled-in picture, so LoadGifPicture gives a null
  // image for them.
  for (int n : {180, 183, 186, 480, 483, 486})
    EXPECT_TRUE(LoadGifPicture(static_cast<int16_t>(n)).isNull()) << n;
}

// The sizes the layouts rely on where an image takes its picture's size.
TEST(PictureNumbersInTables, PicturesHaveTheSizesTheLayoutsRelyOn) {
  // Turns an entry's text into a number with GifNumberOf and measures the picture loaded for it.
  auto size = [](const QString& entry) { return LoadGifPicture(GifNumberOf(entry)).size(); };
  for (float scale : {kFull, kReduced}) {
    SCOPED_TRACE(scale);
    const bool full = scale == kFull;
    const shared::PictureTables t = MakeImageTables(scale);
    for (int b : {0, 1, 3, 4, 6, 7})
      EXPECT_EQ(size(t.asOperationGif[b]), full ? QSize(69, 29) : QSize(55, 24)) << b;
    for (int b = 9; b <= 14; ++b)
      EXPECT_EQ(size(t.asOperationGif[b]), full ? QSize(53, 23) : QSize(43, 19)) << b;
    for (int b = 0; b <= 5; ++b)
      EXPECT_EQ(size(t.asBidButtonGif[b]), full ? QSize(69, 29) : QSize(55, 24)) << b;
    for (int i : {3, 20, 46, 63, 16, 17})
      EXPECT_EQ(size(t.asCardGif[i]), full ? QSize(92, 122) : QSize(72, 95)) << i;
    // Entry 18 is "18" at both scales, so its size does not change with the scale.
    EXPECT_EQ(size(t.asCardGif[18]), QSize(78, 103));
    for (int i : {3, 30, 63}) EXPECT_EQ(size(t.asSmallCardGif[i]), QSize(48, 62)) << i;
    // Small cards share their numbers at both scales, so their sizes match too.
    EXPECT_EQ(size(t.asSmallCardGif[17]), QSize(46, 61));
    // Button pictures differ slightly from one another, so only a range is checked: 59 to 63 by 29
    // to 30 at full scale, 48 to 50 by 24 to 25 at the reduced one.
    for (int i = 0; i < 20; ++i) {
      const QSize s = size(t.asButtonGif[i]);
      EXPECT_TRUE(full ? s.width() >= 59 && s.width() <= 63 && s.height() >= 29 && s.height() <= 30
                       : s.width() >= 48 && s.width() <= 50 && s.height() >= 24 && s.height() <= 25)
          << i << ": " << s.width() << "x" << s.height();
    }
    EXPECT_EQ(size(t.asDialogButtonGif[0]), QSize(62, 27));
    EXPECT_EQ(size(t.asAvatarGif[7]), QSize(85, 90));
    EXPECT_EQ(size(t.asReadyGif[1]), QSize(70, 29));
    EXPECT_EQ(size(t.asFanGifPos2[0]), full ? QSize(183, 159) : QSize(143, 123));
    EXPECT_EQ(size(t.asFanGifPos1[2]), full ? QSize(124, 190) : QSize(97, 149));
    EXPECT_EQ(size(t.asFanGifPos3[1]), full ? QSize(124, 190) : QSize(97, 149));
  }
  // Fan position 1, entry 3 at full scale is 444 (see the cases above), and it is narrower than
  // entry 2.
  EXPECT_EQ(size(MakeImageTables(kFull).asFanGifPos1[3]), QSize(79, 168));  // 444
}
