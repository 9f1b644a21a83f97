#pragma once
// The fixture of the settlement's tests: the table laid out at full scale,
// fresh record windows, the program folder in a temporary folder (for
// "info.vk"), four seated users, and result frames built field by field.
#include <QFile>
#include <QTemporaryDir>

#include "settlement/record_windows.h"
#include "shared/server_messages.h"
#include "table_view_test.h"

namespace testsupport {

class SettlementTest : public TableViewTest {
 protected:
  void SetUp() override {
    TableViewTest::SetUp();
    Prepare(1.0f);
    ASSERT_TRUE(dir.isValid());
    host.programFolder = dir.path();
    settlement::CreateRecordWindows();
    const char16_t* const names[4] = {u"东家", u"南风", u"West", u"北斗"};
    for (int r = 0; r < 4; ++r) {
      shared::g_atSeatInfo[r] = {QString::fromUtf16(names[r]), QString::number(r * 3)};
      shared::g_atUserInfo[r].gold = 5000;
    }
  }
  void TearDown() override {
    delete settlement::Score;
    delete settlement::Hero;
    delete settlement::Information;
    settlement::Score = nullptr;
    settlement::Hero = nullptr;
    settlement::Information = nullptr;
    TableViewTest::TearDown();
  }

  // A frame of relative seat r (own seat bit 1) with the stake 100.
  static shared::SettlementFields Fields(int r) {
    shared::SettlementFields f;
    f.seatBit = kSeatBit[r];
    f.roomStake = 100;
    f.currencyUnit = 1;
    return f;
  }
  static shared::SettlementFields Winner(int r, uint64_t amount) {
    shared::SettlementFields f = Fields(r);
    f.subtotal = f.total = f.finalResult = amount;
    f.level = static_cast<uint8_t>(amount & 0xFF);  // the level byte is the total's lowest
    return f;
  }
  static shared::SettlementFields Loser(int r, uint8_t cardsLeft, uint64_t amount) {
    shared::SettlementFields f = Winner(r, amount);
    f.cardsLeft = cardsLeft;
    f.sign = 2;
    return f;
  }

  QByteArray FileBytes() const {
    QFile file(dir.filePath(QStringLiteral("info.vk")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

  static QStringList Rows(const platform::ListBox& list) {
    QStringList out;
    for (int j = 0; j < list.ListCount(); ++j) out << list.List(j);
    return out;
  }

  QTemporaryDir dir;
};

}  // namespace testsupport
