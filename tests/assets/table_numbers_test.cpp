// Every picture number the client's code looks up is in the inventory.
//
// The numbers come from the table window's picture-number tables, filled for
// each display scale, and from the fixed numbers that single routines load.
#include <gtest/gtest.h>

#include <QSet>
#include <QVector>

#include "table_window/picture_tables.h"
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

// The numbers the table window's code uses: its picture-number tables at
// both scales and the numbers it loads by themselves.
QVector<int> CodeNumbers() {
  QVector<int> v;
  for (int n : table_window::PictureNumbersInTables()) v << n;
  for (int n : table_window::FixedPictureNumbers()) v << n;
  return v;
}

// Numbers that routines of the other subsystems load by themselves, at either scale.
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
  EXPECT_TRUE(NumbersMissingFromInventory(CodeNumbers()).isEmpty());
  EXPECT_TRUE(NumbersMissingFromInventory(FixedNumbers()).isEmpty());
}

TEST(TableNumbers, TheInventoryHoldsNoNumberNobodyLoads) {
  QSet<int> used;
  for (int n : CodeNumbers() + FixedNumbers()) used.insert(n);
  for (const auto& e : TheInventory().pictures) {
    if (e.numbered) {
      EXPECT_TRUE(used.contains(e.id.toInt())) << "GIF " << e.id.toStdString();
    }
  }
}

TEST(TableNumbers, MissingNumbersAreReported) {
  EXPECT_EQ(NumbersMissingFromInventory({3, 180, 0, 999}), (QVector<int>{180, 999}));
}

}  // namespace
}  // namespace assets_test
