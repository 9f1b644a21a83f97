// Every picture number the client's code looks up is in the inventory.
//
// The numbers come from the picture-number tables, filled for each display
// scale, and from the fixed numbers that single routines load. Until the table
// code exists its numbers are written out here by the same rules;
// CheckNumbersInInventory takes any list, so the tables themselves can be fed
// to it once they are built.
#include <gtest/gtest.h>

#include <QSet>
#include <QVector>

#include "tests/assets/asset_files.h"

namespace assets_test {

// The numbers of list that the inventory does not hold; empty entries (0) are skipped.
QVector<int> NumbersMissingFromInventory(const QVector<int>& numbers) {
  QVector<int> missing;
  for (int n : numbers)
    if (n > 0 && !TheInventory().FindPicture(true, QString::number(n))) missing << n;
  return missing;
}

namespace {

void Range(QVector<int>& v, int first, int last) {
  for (int n = first; n <= last; ++n) v << n;
}

// The tables of both scales, by the rules of the picture-number tables.
QVector<int> TableNumbers(bool full) {
  QVector<int> v;
  for (int s = 0; s < 4; ++s)
    for (int r = 3; r <= 15; ++r) {
      if (full)
        v << r + 16 * s;
      else
        v << (r == 14 ? 301 + 13 * s : r == 15 ? 302 + 13 * s : 300 + 13 * s + r);
      v << 927 + 13 * s + r;  // small cards
    }
  v << (full ? 16 : 353) << (full ? 17 : 354) << 18 << 982 << 983;
  for (int i = 0; i < 20; ++i) v << (full ? 150 + i : i < 2 ? 524 + i : 281 + i);
  for (int i = 0; i < 10; ++i) v << (full ? 400 : 420) + i;
  Range(v, 170, 177);
  for (int i = 0; i < 15; ++i)
    if (i % 3 != 2 || i >= 9) v << (full ? 178 : 478) + i;  // 180, 183, 186 do not exist
  for (int i = 0; i < 6; ++i) v << (full ? 750 : 760) + i;
  Range(v, 860, 875);
  v << 471 << 472;
  Range(v, 897, 920);
  Range(v, 730, 735);
  Range(v, 738, 743);
  Range(v, 650, 655);
  Range(v, 240, 259);
  Range(v, 280, 282);
  Range(v, full ? 441 : 433, full ? 448 : 440);
  Range(v, full ? 633 : 643, full ? 636 : 646);
  return v;
}

// Numbers that single routines load by themselves, at either scale.
QVector<int> FixedNumbers() {
  QVector<int> v{196, 197, 198, 201, 202, 203, 204, 600, 601, 876, 877, 840, 896,
                 852, 854, 856, 857, 858, 859, 880, 881, 921, 922, 923, 924};
  Range(v, 410, 413);
  Range(v, 516, 523);
  Range(v, 890, 895);
  // Fans of the deal, the play display and the landlord (full / reduced).
  v << 360 << 363 << 366 << 369 << 357 << 380 << 383 << 386 << 389 << 377;
  v << 630 << 639 << 637 << 632 << 631 << 610 << 649 << 647 << 642 << 641;
  v << 359 << 362 << 365 << 368 << 356 << 379 << 382 << 385 << 388 << 376;
  Range(v, 583, 588);
  return v;
}

TEST(TableNumbers, EveryNumberOfBothScalesIsInTheInventory) {
  for (bool full : {true, false}) {
    SCOPED_TRACE(full ? "full scale" : "reduced scale");
    EXPECT_TRUE(NumbersMissingFromInventory(TableNumbers(full)).isEmpty());
  }
  EXPECT_TRUE(NumbersMissingFromInventory(FixedNumbers()).isEmpty());
}

TEST(TableNumbers, TheInventoryHoldsNoNumberNobodyLoads) {
  QSet<int> used;
  for (int n : TableNumbers(true) + TableNumbers(false) + FixedNumbers()) used.insert(n);
  for (const auto& e : TheInventory().pictures)
    if (e.numbered) EXPECT_TRUE(used.contains(e.id.toInt())) << "GIF " << e.id.toStdString();
}

TEST(TableNumbers, MissingNumbersAreReported) {
  EXPECT_EQ(NumbersMissingFromInventory({3, 180, 0, 999}), (QVector<int>{180, 999}));
}

}  // namespace
}  // namespace assets_test
