/*
 * Turns inventory text into typed entries. ParseInventory skips blank and '#' lines. SplitLine
 * separates each line's kind, positional fields, key=value parameters and the text after " | ".
 * The kind picks a Parse* function that checks field count and ranges, returning an empty string
 * on success or a message otherwise. A failing line is dropped and recorded in errors as "line N:
 * message", so one bad line never stops the rest. The Find* methods scan linearly and also serve
 * the parser's repeat check for pictures.
 */
#include "assets/lib/inventory.h"

#include <QFile>
#include <QRegularExpression>

namespace assets {

namespace {

// One line split into its positional fields, its key=value parameters and
// the description after " | ".
struct Line {
  QString kind;
  QStringList fields;
  // A token with '=' becomes a parameter only once a positional field has been seen; before that
  // it is itself a field.
  Params params;
  QString description;
};

Line SplitLine(const QString& text) {
  Line line;
  QString body = text;
  const int bar = text.indexOf(QLatin1String(" | "));
  if (bar >= 0) {
    body = text.left(bar);
    line.description = text.mid(bar + 3).trimmed();
  }
  // Example: "wav pk/a.wav 22050/1/16 tone hz=440 | ding" gives kind "wav", fields pk/a.wav,
  // 22050/1/16 and tone, params hz=440 and description "ding".
  const QStringList tokens = body.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  for (int i = 0; i < tokens.size(); ++i) {
    const QString& t = tokens[i];
    if (i == 0) {
      line.kind = t;
    } else if (t.contains(QLatin1Char('=')) && !line.fields.isEmpty()) {
      const int eq = t.indexOf(QLatin1Char('='));
      // The key ends at the first '=', so "a=b=c" stores "b=c" under "a"; a repeated key replaces
      // the earlier value.
      line.params.insert(t.left(eq), t.mid(eq + 1));
    } else {
      line.fields << t;
    }
  }
  return line;
}

bool ToInt(const QString& s, int* out) {
  bool ok = false;
  const int v = s.toInt(&ok);
  if (ok) *out = v;
  return ok;
}

bool ParseSize(const QString& s, QSize* out) {
  // Only a lower-case 'x' separates the numbers: "32x48" gives 32 by 48, while "32X48", "32x" or
  // "0x48" fail.
  const QStringList parts = s.split(QLatin1Char('x'));
  int w = 0, h = 0;
  if (parts.size() != 2 || !ToInt(parts[0], &w) || !ToInt(parts[1], &h) || w <= 0 || h <= 0) return false;
  *out = QSize(w, h);
  return true;
}

// gif|design ID SCALE WxH FRAMES DELAY_MS LOOPS ALPHA PAINTER
QString ParsePicture(const Line& l, PictureEntry* e) {
  if (l.fields.size() != 8) return QStringLiteral("a picture takes 8 fields");
  e->numbered = l.kind == QLatin1String("gif");
  e->id = l.fields[0];
  if (e->numbered) {
    int n = 0;
    // The round trip through QString::number rejects padded or signed forms: "007" parses as 7 but
    // prints as "7", so it fails.
    if (!ToInt(e->id, &n) || n <= 0 || QString::number(n) != e->id)
      return QStringLiteral("bad picture number");
  } else if (!QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9_.]*$")).match(e->id).hasMatch()) {
    return QStringLiteral("bad design name");
  }
  e->scale = l.fields[1];
  if (e->scale != QLatin1String("full") && e->scale != QLatin1String("reduced") &&
      e->scale != QLatin1String("both"))
    return QStringLiteral("scale is full, reduced or both");
  if (!ParseSize(l.fields[2], &e->size)) return QStringLiteral("bad size");
  if (!ToInt(l.fields[3], &e->frames) || e->frames < 1) return QStringLiteral("bad frame count");
  // "-" marks a still; otherwise the delay must be a non-negative multiple of 10, the hundredths
  // of a second a GIF frame delay holds: 100 passes, 105 fails.
  if (l.fields[4] == QLatin1String("-")) {
    e->delayMs = -1;
  } else if (!ToInt(l.fields[4], &e->delayMs) || e->delayMs < 0 || e->delayMs % 10 != 0) {
    return QStringLiteral("delay is a multiple of 10 ms or -");
  }
  // One frame with delay 100, or six frames with "-", are both rejected.
  if ((e->frames > 1) != (e->delayMs >= 0))
    return QStringLiteral("an animation has a delay, a still has none");
  if (l.fields[5] == QLatin1String("-")) {
    e->loops = -1;
  } else if (!ToInt(l.fields[5], &e->loops) || e->loops < 0 || e->loops > 65535) {
    return QStringLiteral("bad loop count");
  }
  if (l.fields[6] == QLatin1String("transparent")) {
    e->transparent = true;
  } else if (l.fields[6] != QLatin1String("opaque")) {
    return QStringLiteral("alpha is opaque or transparent");
  }
  e->painter = l.fields[7];
  e->params = l.params;
  e->description = l.description;
  return {};
}

// wav PATH RATE/CHANNELS/BITS GENERATOR
QString ParseSound(const Line& l, SoundEntry* e) {
  if (l.fields.size() != 3) return QStringLiteral("a sound takes 3 fields");
  e->path = l.fields[0];
  // "pk/sys010.wav" passes; "PK/a.wav" and "pk/a.WAV" fail, since the first folder is lower-case
  // letters and digits and the suffix must be ".wav".
  if (!QRegularExpression(QStringLiteral("^[a-z0-9]+(/[A-Za-z0-9_]+)*\\.wav$")).match(e->path).hasMatch() ||
      e->path.contains(QLatin1String("..")))
    return QStringLiteral("bad sound path");
  const QStringList f = l.fields[1].split(QLatin1Char('/'));
  // Example: "22050/1/16" gives 22050 Hz, mono, 16 bits; a rate under 8000 or depth other than 8
  // or 16 fails.
  if (f.size() != 3 || !ToInt(f[0], &e->rate) || !ToInt(f[1], &e->channels) || !ToInt(f[2], &e->bits) ||
      e->rate < 8000 || e->channels < 1 || e->channels > 2 || (e->bits != 8 && e->bits != 16))
    return QStringLiteral("bad sound format");
  e->generator = l.fields[2];
  e->params = l.params;
  e->description = l.description;
  return {};
}

// voice V SEX VARIANT PITCH SPEED
QString ParseVoice(const Line& l, VoiceEntry* e) {
  // Voices are not checked for repeats, so a second voice with the same number and sex is kept and
  // FindVoice returns the earlier one.
  if (l.fields.size() != 5) return QStringLiteral("a voice takes 5 fields");
  if (!ToInt(l.fields[0], &e->voiceNo) || e->voiceNo < 1 || e->voiceNo > 4)
    return QStringLiteral("voice is 1..4");
  if (!ToInt(l.fields[1], &e->sex) || e->sex < 0 || e->sex > 1) return QStringLiteral("sex is 0 or 1");
  e->variant = l.fields[2];
  if (!ToInt(l.fields[3], &e->pitch) || e->pitch < 0 || e->pitch > 99)
    return QStringLiteral("pitch is 0..99");
  if (!ToInt(l.fields[4], &e->speed) || e->speed < 80 || e->speed > 450) return QStringLiteral("bad speed");
  e->description = l.description;
  return {};
}

// dialect CODE FOLDER ESPEAK-VOICE NAME
QString ParseDialect(const Line& l, DialectEntry* e) {
  if (l.fields.size() != 4) return QStringLiteral("a dialect takes 4 fields");
  if (!ToInt(l.fields[0], &e->code) || e->code < 1 || e->code > 999) return QStringLiteral("code is 1..999");
  e->folder = l.fields[1];
  e->espeakVoice = l.fields[2];
  e->name = l.fields[3];
  e->description = l.description;
  return {};
}

// phrase LIST NO TEXT PINYIN CANTONESE
QString ParsePhrase(const Line& l, PhraseEntry* e) {
  if (l.fields.size() != 5) return QStringLiteral("a phrase takes 5 fields");
  if (!ToInt(l.fields[0], &e->list) || e->list < 1 || e->list > 2) return QStringLiteral("list is 1 or 2");
  if (!ToInt(l.fields[1], &e->number) || e->number < 1 || e->number > 99)
    return QStringLiteral("phrase is 1..99");
  // Fields are split on whitespace, so text, pinyin and Cantonese are single tokens without
  // spaces.
  e->text = l.fields[2];
  e->pinyin = l.fields[3];
  e->cantonese = l.fields[4];
  e->description = l.description;
  return {};
}

// ini FILE ENCODING
QString ParseIni(const Line& l, IniEntry* e) {
  if (l.fields.size() != 2) return QStringLiteral("an ini takes 2 fields");
  e->file = l.fields[0];
  e->encoding = l.fields[1];
  e->description = l.description;
  return {};
}

}  // namespace

QString PictureEntry::FileName() const {
  // Example: numbered "198" gives "gif/198.gif", design "Skin" gives "design/Skin.gif".
  return (numbered ? QStringLiteral("gif/") : QStringLiteral("design/")) + id + QStringLiteral(".gif");
}

QString PictureEntry::ResourcePath() const { return QStringLiteral(":/") + FileName(); }

const PictureEntry* Inventory::FindPicture(bool numbered, const QString& id) const {
  // First match wins; the pointer points into pictures and is invalidated when that vector grows.
  for (const auto& p : pictures)
    if (p.numbered == numbered && p.id == id) return &p;
  return nullptr;
}

const VoiceEntry* Inventory::FindVoice(int voiceNo, int sex) const {
  for (const auto& v : voices)
    if (v.voiceNo == voiceNo && v.sex == sex) return &v;
  return nullptr;
}

const DialectEntry* Inventory::FindDialect(int code) const {
  for (const auto& d : dialects)
    if (d.code == code) return &d;
  return nullptr;
}

const PhraseEntry* Inventory::FindPhrase(int list, int number) const {
  for (const auto& p : phrases)
    if (p.list == list && p.number == number) return &p;
  return nullptr;
}

Inventory ParseInventory(const QString& text) {
  Inventory inv;
  // CRLF text still works, because trimmed() below removes each trailing '\r'.
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QString trimmed = lines[i].trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
    const Line l = SplitLine(trimmed);
    // Counted over every line, comments and blanks included, so messages match the file's own line
    // numbers.
    const int lineNo = i + 1;
    QString error;
    if (l.kind == QLatin1String("gif") || l.kind == QLatin1String("design")) {
      PictureEntry e;
      e.line = lineNo;
      error = ParsePicture(l, &e);
      // The check runs before appending, so the first of two equal entries is kept and the second
      // reported.
      if (error.isEmpty() && inv.FindPicture(e.numbered, e.id))
        error = QStringLiteral("picture listed twice");
      if (error.isEmpty()) inv.pictures << e;
    } else if (l.kind == QLatin1String("wav")) {
      SoundEntry e;
      e.line = lineNo;
      error = ParseSound(l, &e);
      for (const auto& s : inv.sounds)
        if (error.isEmpty() && s.path == e.path) error = QStringLiteral("sound listed twice");
      if (error.isEmpty()) inv.sounds << e;
    } else if (l.kind == QLatin1String("voice")) {
      VoiceEntry e;
      e.line = lineNo;
      error = ParseVoice(l, &e);
      if (error.isEmpty()) inv.voices << e;
    } else if (l.kind == QLatin1String("dialect")) {
      DialectEntry e;
      e.line = lineNo;
      error = ParseDialect(l, &e);
      if (error.isEmpty()) inv.dialects << e;
    } else if (l.kind == QLatin1String("phrase")) {
      PhraseEntry e;
      e.line = lineNo;
      error = ParsePhrase(l, &e);
      if (error.isEmpty()) inv.phrases << e;
    } else if (l.kind == QLatin1String("ini")) {
      IniEntry e;
      e.line = lineNo;
      error = ParseIni(l, &e);
      if (error.isEmpty()) inv.inis << e;
    } else {
      error = QStringLiteral("unknown kind \"%1\"").arg(l.kind);
    }
    if (!error.isEmpty()) inv.errors << QStringLiteral("line %1: %2").arg(lineNo).arg(error);
  }
  return inv;
}

Inventory ReadInventory(const QString& path) {
  QFile file(path);
  // An unreadable file gives no entries and a single error naming the path.
  if (!file.open(QIODevice::ReadOnly)) {
    Inventory inv;
    inv.errors << QStringLiteral("cannot read %1").arg(path);
    return inv;
  }
  return ParseInventory(QString::fromUtf8(file.readAll()));
}

}  // namespace assets
