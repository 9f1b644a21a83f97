// The inventory itself: it reads cleanly and is complete where the client
// builds names from parts (voice lines, quick-phrase voices, dialect packs).
#include <gtest/gtest.h>

#include <QDir>
#include <QProcessEnvironment>

#include "assets/assets.h"
#include "assets/lib/inventory.h"
#include "tests/assets/asset_files.h"

namespace assets_test {

const assets::Inventory& TheInventory() {
  static const assets::Inventory inv = [] {
    InitAssets();
    return assets::ReadInventory(QStringLiteral(TC_ASSET_INVENTORY_PATH));
  }();
  return inv;
}

namespace {

// CTest hands the build folder in TABLECLIENT_BUILD_DIR; run by hand, the
// test falls back to the folder it was built for.
QString BuildDir() {
  const QString fromEnvironment = qEnvironmentVariable("TABLECLIENT_BUILD_DIR");
  return fromEnvironment.isEmpty() ? QStringLiteral(TC_BUILD_DIR) : fromEnvironment;
}

}  // namespace

QString ProgramDir() { return BuildDir() + QStringLiteral("/bin"); }
QString CommonDir() { return BuildDir() + QStringLiteral("/common"); }

namespace {

bool HasSound(const QString& path) {
  for (const auto& s : TheInventory().sounds)
    if (s.path == path) return true;
  return false;
}

TEST(Inventory, ReadsWithoutErrors) {
  EXPECT_TRUE(TheInventory().errors.isEmpty()) << TheInventory().errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(TheInventory().pictures.isEmpty());
  EXPECT_FALSE(TheInventory().sounds.isEmpty());
}

TEST(Inventory, ReportsMalformedLinesWithTheirNumbers) {
  const assets::Inventory inv = assets::ParseInventory(
      QStringLiteral("# comment\n"
                     "gif 12 full 10x10 1 - - opaque card | fine\n"
                     "gif 012 full 10x10 1 - - opaque card | padded number\n"
                     "gif 13 full 10x10 2 - - opaque card | animation without a delay\n"
                     "wav ../x.wav 22050/1/16 fx | outside the common folder\n"
                     "gif 12 full 10x10 1 - - opaque card | twice\n"
                     "sprite 1 | unknown kind\n"));
  EXPECT_EQ(inv.pictures.size(), 1);
  ASSERT_EQ(inv.errors.size(), 5);
  EXPECT_TRUE(inv.errors[0].startsWith(QStringLiteral("line 3:")));
  EXPECT_TRUE(inv.errors[4].startsWith(QStringLiteral("line 7:")));
}

// The play display builds v3qmt + voice (1-4) + 0 + sex + category + variant.
TEST(Inventory, ListsEveryVoiceLineOfEverySeatVoice) {
  for (int v = 1; v <= 4; ++v)
    for (int sex = 0; sex <= 1; ++sex)
      for (const char* category : {"05", "06"})
        for (const char* variant : {"01", "02"}) {
          const QString path = QStringLiteral("qmvro/v3qmt") + QString::number(v) + QLatin1Char('0') +
                               QString::number(sex) + QLatin1String(category) + QLatin1String(variant) +
                               QStringLiteral(".wav");
          EXPECT_TRUE(HasSound(path)) << path.toStdString();
        }
}

// A quick phrase is spoken from pk/ for 普通话 (code 10) and from the pack
// folder of any other code; every phrase needs every voice in each.
TEST(Inventory, EveryDialectHasAVoiceForEveryPhraseAndVoice) {
  const auto& inv = TheInventory();
  ASSERT_FALSE(inv.dialects.isEmpty());
  EXPECT_EQ(inv.dialects.first().code, 10);
  EXPECT_EQ(inv.dialects.first().name, QStringLiteral("普通话"));
  for (const auto& d : inv.dialects) {
    const QString folder =
        d.code == 10 ? QStringLiteral("pk") : QStringLiteral("%1").arg(d.code, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(d.folder, folder) << "dialect " << d.code;
    for (const auto& p : inv.phrases)
      for (int v = 1; v <= 4; ++v)
        for (int sex = 0; sex <= 1; ++sex) {
          const QString path = folder + QStringLiteral("/v") + QString::number(v) + QLatin1Char('0') +
                               QString::number(sex) +
                               QStringLiteral("%1%2.wav")
                                   .arg(p.list, 2, 10, QLatin1Char('0'))
                                   .arg(p.number, 2, 10, QLatin1Char('0'));
          EXPECT_TRUE(HasSound(path)) << path.toStdString();
        }
  }
}

TEST(Inventory, QuickPhraseListsAreNumberedWithoutGaps) {
  for (int list = 1; list <= 2; ++list) {
    int count = 0;
    for (const auto& p : TheInventory().phrases)
      if (p.list == list) ++count;
    EXPECT_GT(count, 0) << "list " << list;
    for (int no = 1; no <= count; ++no)
      EXPECT_NE(TheInventory().FindPhrase(list, no), nullptr) << list << "/" << no;
  }
}

}  // namespace

}  // namespace assets_test
