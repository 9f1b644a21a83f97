#include "startup/dialect_fill.h"

#include <QFile>
#include <algorithm>
#include <string>

#include "platform/host.h"
#include "platform/native_path.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "settings/dialect_list.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_window/ini_file.h"
#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace startup {

using namespace shared;

namespace {

void ShowProblem(const QString& text) { table_window::SetSystemMessageLine(0, text); }

// The code the file names; sets g_sDialectIni to it when it is consistent.
int32_t ReadDialectFile(const QString& path) {
  table_window::classIniFile ini;
  ini.INIFileName(path);
  const int32_t chosen =
      table_window::GetIniWholeNumber(ini, QStringLiteral("default"), QStringLiteral("num"));
  const int32_t count =
      table_window::GetIniWholeNumber(ini, QStringLiteral("dialect2"), QStringLiteral("num"));
  if (chosen > count) {
    ShowProblem(QStringLiteral("文件出错，方言使用普通话"));
    return kDefaultDialectCode;
  }
  settings::MarkChosenDialect(std::max(chosen, 0) - 1);
  g_sDialectIni = path;
  // A key without a usable code gives 普通话's.
  return static_cast<int32_t>(
      settings::DialectCodeOf(ini.GetIniKey(QStringLiteral("dialect2"), QString::number(chosen)))
          .value_or(kDefaultDialectCode));
}

// Whether a file can be created in the program folder.
bool FolderWritable(const QString& folder) {
  const QString probe = folder + QStringLiteral("/test.ini");
  QFile::remove(probe);
  QFile file(probe);
  // Only a new file: whatever took the probe's place meanwhile (a named
  // pipe would hold the open for good) is never opened.
  const bool created = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && QFile::exists(probe);
  file.close();
  QFile::remove(probe);
  return created;
}

int32_t FirstLogin(const QString& folder, const QString& perUser) {
  if (!FolderWritable(folder)) {
    ShowProblem(QStringLiteral("电脑用户没有权限建立文件保存信息！"));
    return kDefaultDialectCode;
  }
  std::string bytes;
  mode_t mode = 0;
  const platform::FileRead read =
      platform::ReadWholeFile(platform::NativePath(folder + "/dialect.ini"), bytes, mode);
  // A template that is no regular file is as missing (a named pipe would
  // hold the copy for good); one that cannot be read leaves no copy.
  if (read == platform::FileRead::Missing || read == platform::FileRead::NotRegular) {
    ShowProblem(QStringLiteral("文件丢失，无法读取用户信息。"));
    return kDefaultDialectCode;
  }
  // A byte copy with the template's permissions, in one step.
  if (read == platform::FileRead::Read)
    platform::ReplaceFileContents(platform::NativePath(perUser), bytes, mode);
  g_sDialectIni = perUser;
  return kDefaultDialectCode;  // the copy is read at the next login
}

int32_t DialectCode() {
  const QString& account = g_atSeatHand[0].account;
  if (account.isEmpty()) {
    if (!g_sDialectIni.isEmpty() && QFile::exists(g_sDialectIni)) return ReadDialectFile(g_sDialectIni);
    return kDefaultDialectCode;
  }
  if (!AccountIsPlainFileName(account)) return kDefaultDialectCode;
  const QString folder = platform::CurrentHost().ProgramFolder();
  const QString perUser = folder + QLatin1Char('/') + account + QStringLiteral("_dialect.ini");
  return QFile::exists(perUser) ? ReadDialectFile(perUser) : FirstLogin(folder, perUser);
}

}  // namespace

bool AccountIsPlainFileName(const QString& account) {
  // Besides the path separators and the control characters (a line break or
  // an escape in a file name makes an odd file that a listing shows wrongly),
  // these are refused: a leading dot (a hidden file, and "." or ".."), the
  // backslash and the colon (a folder separator and a drive on Windows; no
  // account needs them), format characters such as a direction override or
  // a zero-width space (a name that reads as another), and a line or
  // paragraph separator. Chinese and other letters, digits, spaces and the
  // other ASCII punctuation pass.
  if (account.isEmpty() || account.startsWith(QLatin1Char('.'))) return false;
  for (const QChar c : account) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) return false;
    switch (c.category()) {
      case QChar::Other_Control:
      case QChar::Other_Format:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        return false;
      default:
        break;
    }
  }
  return true;
}

void FillDialectCode() {
  g_abyLoginFrame.SetU32BE(wire::login::kDialectCode, static_cast<uint32_t>(DialectCode()));
}

}  // namespace startup
