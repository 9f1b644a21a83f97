#pragma once
// classIniFile: reads and writes keys of one INI file. It keeps nothing but the
// path; every read and write goes to the file. Texts cross to the file as GBK.
#include <QString>
#include <cstdint>
#include <filesystem>

namespace table_window {

class classIniFile {
 public:
  // Writes strValue under strKey in section strSection; the file and the
  // section are created when missing. A failed write is not reported.
  void WriteIniKey(const QString& strSection, const QString& strKey, const QString& strValue) const;

  // The value of the key without the spaces around it; "" when the file, the
  // section or the key is missing. At most 1023 bytes of GBK are read.
  QString GetIniKey(const QString& strSection, const QString& strKey) const;

  // The full path of the file (native, UTF-8); empty until set.
  void INIFileName(const QString& New_IniPath) { m_sIniFileName = New_IniPath; }
  QString INIFileName() const { return m_sIniFileName; }

  // Deletes the key, or the whole section. Nothing is reported.
  void DelIniKey(const QString& SectionName, const QString& KeyWord) const;
  void DelIniSec(const QString& SectionName) const;

  // The file's path as the profile functions take it.
  std::filesystem::path FilePath() const;

 private:
  QString m_sIniFileName;
};

// A key's value as a whole number, read as every count and number in the
// client's INI files is read (shared::LeadingWholeNumber); 0 when it holds none.
int32_t GetIniWholeNumber(const classIniFile& ini, const QString& section, const QString& key);

}  // namespace table_window
