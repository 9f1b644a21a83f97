#include "table_window/ini_file.h"

#include <string>

#include "platform/native_path.h"
#include "platform/profile.h"
#include "shared/gbk.h"
#include "shared/vb_number.h"
#include "table_window/shared_utilities.h"

namespace table_window {

namespace {

// The buffer the value is read into: 1023 bytes and the NUL.
constexpr size_t kIniBufferBytes = 1024;

std::string Gbk(const QString& text) { return shared::Utf8ToGbk(text.toStdString()); }

}  // namespace

std::filesystem::path classIniFile::FilePath() const { return platform::NativePath(m_sIniFileName); }

void classIniFile::WriteIniKey(const QString& strSection, const QString& strKey,
                               const QString& strValue) const {
  const std::string value = Gbk(strValue);
  platform::WritePrivateProfileString(Gbk(strSection), Gbk(strKey), value, FilePath());
}

QString classIniFile::GetIniKey(const QString& strSection, const QString& strKey) const {
  // The value lands at the front of a buffer of spaces, ended by a NUL; the
  // spaces behind it go with the trim, the NUL after it.
  std::string buffer(kIniBufferBytes, ' ');
  platform::GetPrivateProfileString(Gbk(strSection), Gbk(strKey), "", buffer.data(), buffer.size(),
                                    FilePath());
  QString text = TrimSpaces(QString::fromStdString(shared::GbkToUtf8(buffer)));
  text.remove(QChar(u'\0'));
  return text;
}

void classIniFile::DelIniKey(const QString& SectionName, const QString& KeyWord) const {
  platform::WritePrivateProfileString(Gbk(SectionName), Gbk(KeyWord), std::nullopt, FilePath());
}

void classIniFile::DelIniSec(const QString& SectionName) const {
  platform::WritePrivateProfileString(Gbk(SectionName), std::nullopt, std::nullopt, FilePath());
}

int32_t GetIniWholeNumber(const classIniFile& ini, const QString& section, const QString& key) {
  return shared::LeadingWholeNumber(ini.GetIniKey(section, key).toStdString()).value_or(0);
}

}  // namespace table_window
