#include "settlement/hand_record.h"

#include <optional>

#include "platform/host.h"
#include "platform/profile.h"
#include "settlement/record_windows.h"
#include "shared/table_state.h"
#include "table_window/ini_file.h"
#include "table_window/picture_tables.h"

namespace settlement {

using shared::kSeatCount;

namespace {

constexpr int kListCount = 8;
constexpr int kMaxRows = 200;  // more than a hand ever writes; a larger count is damage

table_window::classIniFile HandRecordFile() {
  table_window::classIniFile file;
  file.INIFileName(HandRecordPath());
  return file;
}

QString Section(int16_t handNo) { return QStringLiteral("juNum:") + QString::number(handNo); }
QString NameKey(int i) { return QStringLiteral("name( %1 )").arg(i); }
QString AvatarKey(int i) { return QStringLiteral("PicIndex( %1 )").arg(i); }
QString CountKey(int k) { return QStringLiteral("count( %1 )").arg(k); }
QString RowKey(int k, int j) { return CountKey(k) + QStringLiteral("( %1 )").arg(j); }
QString ColourKey(int i) { return CountKey(i) + QStringLiteral(" ForeColor"); }

// Control characters would end the value's line in the file and start a
// line of their own, which reads back as further keys.
QString WithoutControls(QString text) {
  text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
  return text;
}

// A whole number from 0 to hi written in plain digits, else nothing.
std::optional<int> CountValue(const QString& text, int hi) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < 0 || value > hi) return std::nullopt;
  return value;
}

}  // namespace

QString HandRecordPath() { return platform::CurrentHost().ProgramFolder() + QStringLiteral("/info.vk"); }

void SaveHandRecord(int16_t handNo) {
  const table_window::classIniFile file = HandRecordFile();
  // The keys of a hand reach the disk in one write: a new hand's section is
  // appended, so saving costs the same however many hands the file holds.
  const platform::ProfileWriteBatch batch(file.FilePath());
  const QString section = Section(handNo);
  ScoreWindow& score = *Score;
  for (int i = 0; i < kSeatCount; ++i) {
    file.WriteIniKey(section, NameKey(i), WithoutControls(shared::g_atSeatInfo[i].name));
    file.WriteIniKey(section, AvatarKey(i), shared::g_atSeatInfo[i].picIndex);
  }
  for (int k = 0; k < kListCount; ++k) {
    const int count = score.State[k].ListCount();
    file.WriteIniKey(section, CountKey(k), QString::number(count));
    for (int j = 0; j < count; ++j) file.WriteIniKey(section, RowKey(k, j), score.State[k].List(j));
  }
  for (int i = 0; i < kSeatCount; ++i)
    file.WriteIniKey(section, ColourKey(i), QString::number(score.ID[i].ForeColor()));
}

void LoadHandRecord(int16_t handNo) {
  if (handNo == 0) return;
  const table_window::classIniFile file = HandRecordFile();
  const QString section = Section(handNo);
  ScoreWindow& score = *Score;
  for (int i = 0; i < kSeatCount; ++i) {
    score.ID[i].SetCaption(file.GetIniKey(section, NameKey(i)));
    const auto avatar = CountValue(file.GetIniKey(section, AvatarKey(i)), 19);
    if (avatar) table_window::LoadGifResourceInto(score.Tou[i], table_window::g_asAvatarGif[*avatar]);
  }
  for (int k = 0; k < kListCount; ++k) {
    const auto count = CountValue(file.GetIniKey(section, CountKey(k)), kMaxRows);
    if (!count) return;
    platform::ListBox& list = score.State[k];
    while (list.ListCount() < *count) list.AddItem(QStringLiteral(" "));
    while (list.ListCount() > *count) list.RemoveItem(list.ListCount() - 1);
    for (int j = 0; j < *count; ++j) {
      const QString row = file.GetIniKey(section, RowKey(k, j));
      list.SetList(j, row.isEmpty() ? QStringLiteral(" ") : row);
    }
  }
  for (int i = 0; i < kSeatCount; ++i) {
    const auto colour = CountValue(file.GetIniKey(section, ColourKey(i)), 0xFFFFFF);
    if (colour) score.ID[i].SetForeColor(static_cast<uint32_t>(*colour));
  }
}

}  // namespace settlement
