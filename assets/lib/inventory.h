#pragma once
// The inventory of the product's pictures and sounds (assets/inventory): one
// entry a line, read by the generators, the build and the tests alike. The
// file documents its own format at its top.
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace assets {

using Params = QMap<QString, QString>;

// A numbered picture (":/gif/NNN.gif") or a design picture (":/design/NAME.gif").
struct PictureEntry {
  bool numbered = true;
  QString id;        // decimal number without padding, or the design name
  QString scale;     // "full", "reduced" or "both"
  QSize size;        // pixels
  int frames = 1;    // 1 = a still picture
  int delayMs = -1;  // per frame; -1 for a still
  int loops = -1;    // NETSCAPE2.0 loop count; -1 = none written, 0 = endless
  bool transparent = false;
  QString painter;
  Params params;
  QString description;
  int line = 0;

  QString ResourcePath() const;  // ":/gif/198.gif", ":/design/Skin.gif"
  QString FileName() const;      // "gif/198.gif", "design/Skin.gif"
  bool IsAnimated() const { return frames > 1; }
};

// A sound file under the common folder ("pk/sys010.wav").
struct SoundEntry {
  QString path;
  int rate = 22050;
  int channels = 1;
  int bits = 16;
  QString generator;
  Params params;
  QString description;
  int line = 0;
};

// How voice number 1..4 and sex (0 female, 1 male) are spoken.
struct VoiceEntry {
  int voiceNo = 0;
  int sex = 0;
  QString variant;  // espeak-ng voice variant ("f2", "m3")
  int pitch = 50;   // espeak-ng pitch 0..99
  int speed = 160;  // words a minute
  QString description;
  int line = 0;
};

// A dialect of the default dialect list and its voice-pack folder.
struct DialectEntry {
  int code = 0;
  QString folder;       // under common/, "pk" for the shared default pack
  QString espeakVoice;  // "cmn-latn-pinyin", "yue"
  QString name;         // display name
  QString description;
  int line = 0;
};

// A quick phrase of the default chat.ini with what its voice lines say.
struct PhraseEntry {
  int list = 0;       // 1 or 2
  int number = 0;     // 1-based
  QString text;       // the phrase as shown
  QString pinyin;     // Mandarin reading, syllables joined by "_"
  QString cantonese;  // Cantonese wording in characters
  QString description;
  int line = 0;
};

// A default INI file written into the program folder.
struct IniEntry {
  QString file;
  QString encoding;
  QString description;
  int line = 0;
};

struct Inventory {
  QVector<PictureEntry> pictures;
  QVector<SoundEntry> sounds;
  QVector<VoiceEntry> voices;
  QVector<DialectEntry> dialects;
  QVector<PhraseEntry> phrases;
  QVector<IniEntry> inis;
  QStringList errors;  // "line N: what is wrong"; empty when the file is good

  const PictureEntry* FindPicture(bool numbered, const QString& id) const;
  const VoiceEntry* FindVoice(int voiceNo, int sex) const;
  const DialectEntry* FindDialect(int code) const;
  const PhraseEntry* FindPhrase(int list, int number) const;
};

// Reads the inventory; every malformed line is reported in errors and left out.
Inventory ReadInventory(const QString& path);
Inventory ParseInventory(const QString& text);

}  // namespace assets
