/*
 * Turns one sound entry of the inventory into an ordered list of sox and espeak-ng commands, and
 * builds the text of the chat and dialect INI files. A Maker hands out numbered part files in the
 * work folder and records one command per part. The helper functions compose sounds by
 * synthesising, joining, mixing and delaying parts, each returning the file its command will
 * write. Recipe picks the generator and then appends one last command that turns the final part
 * into the output with normalising effects. The commands must run in recorded order, because each
 * one reads files written by earlier ones.
 */
#include "assets/sound/recipes.h"

#include <QHash>
#include <cmath>

namespace sound {

namespace {

// Builds the commands of one sound; every part is a numbered file in work.
class Maker {
 public:
  // The rate is kept as text because it is only ever passed to sox's -r option.
  Maker(const QString& work, int rate) : m_work(work), m_rate(QString::number(rate)) {}

  // Each call yields a new name, p0.wav, p1.wav and so on, so no part is ever overwritten within
  // one sound.
  QString Part() { return QStringLiteral("%1/p%2.wav").arg(m_work).arg(m_next++); }

  // A synthesised part: sox -n ... synth ARGS.
  QString Synth(const QStringList& synthAndEffects) {
    const QString file = Part();
    // "-n" is sox's null input for synth. The format options come right before the output file, so
    // they apply to the output.
    m_commands.push_back({QStringLiteral("sox"), QStringList{"-R", "-n"} + Format() << file});
    m_commands.back().args << synthAndEffects;
    return file;
  }

  // A 0 Hz sine at -200 dB makes a silent part of the given length in the common format.
  QString Silence(double seconds) { return Synth({"synth", Num(seconds), "sine", "0", "gain", "-200"}); }

  // Parts one after the other.
  QString Join(const QStringList& parts, const QStringList& effects = {}) {
    const QString file = Part();
    // Given several input files, sox plays them one after the other into the output.
    m_commands.push_back({QStringLiteral("sox"), QStringList{"-R"} + parts + Format() << file});
    m_commands.back().args << effects;
    return file;
  }

  // Parts played together.
  QString Mix(const QStringList& parts, const QStringList& effects = {}) {
    // Mixing needs two or more inputs, so a single part is passed through Join, which still
    // applies the effects.
    if (parts.size() == 1) return Join(parts, effects);
    const QString file = Part();
    m_commands.push_back({QStringLiteral("sox"), QStringList{"-R", "-m"} + parts + Format() << file});
    m_commands.back().args << effects;
    return file;
  }

  // A part delayed by seconds (for chords and echoes).
  QString Delay(const QString& part, double seconds) { return Join({part}, {"pad", Num(seconds), "0"}); }

  // Speech through espeak-ng (22050 Hz mono 16-bit, the common format).
  QString Say(const QString& voice, int pitch, int speed, const QString& text) {
    // espeak-ng writes its own WAV, which is not given the Maker's format options. Only a later
    // sox command brings it to the entry's rate.
    const QString raw = Part();
    m_commands.push_back({QStringLiteral("espeak-ng"),
                          {"-v", voice, "-p", QString::number(pitch), "-s", QString::number(speed), "-a", "160", "-w",
                           raw, text}});
    return raw;
  }

  // Unlike the other methods this writes to out and not to a part, so it must be the last command
  // recorded.
  void Finish(const QString& part, const QString& out, const QStringList& effects) {
    m_commands.push_back({QStringLiteral("sox"), QStringList{"-R", part} + Format() << out});
    m_commands.back().args << effects;
  }

  QVector<Command> Commands() const { return m_commands; }

  // Four decimals, so 0.035 * 2 becomes "0.0700".
  static QString Num(double v) { return QString::number(v, 'f', 4); }

 private:
  QStringList Format() const { return {"-r", m_rate, "-c", "1", "-b", "16", "-e", "signed-integer"}; }

  QString m_work;
  QString m_rate;
  int m_next = 0;
  QVector<Command> m_commands;
};

QString Num(double v) { return Maker::Num(v); }

// A plucked note that dies away over its length.
QString Pluck(Maker& m, double hz, double seconds, double gain = -3) {
  // sox fade takes a fade-in length, a stop position and a fade-out length. Here there is no
  // fade-in, the stop is at the end, and the fade-out lasts 85% of the note. A 0.3 s note starts
  // fading at 0.045 s.
  return m.Synth({"synth", Num(seconds), "pluck", Num(hz), "fade", "l", "0", Num(seconds),
                  Num(seconds * 0.85), "gain", Num(gain)});
}

QString Notes(Maker& m, const QVector<double>& hz, double each) {
  QStringList parts;
  for (double f : hz) parts << Pluck(m, f, each);
  return m.Join(parts);
}

QString Strum(Maker& m, const QVector<double>& hz, double length) {
  QStringList parts;
  for (int i = 0; i < hz.size(); ++i) parts << m.Delay(Pluck(m, hz[i], length, -6), 0.035 * i);
  return m.Mix(parts);
}

// A 90 ms sine body mixed with a 20 ms brown-noise click at -6 dB.
QString Knock(Maker& m, double hz) {
  const QString body = m.Synth({"synth", "0.09", "sine", Num(hz), "fade", "l", "0.001", "0.09", "0.085"});
  const QString click =
      m.Synth({"synth", "0.02", "brownnoise", "fade", "l", "0", "0.02", "0.018", "gain", "-6"});
  return m.Mix({body, click});
}

QString Beep(Maker& m, const QString& wave, double hz, double seconds) {
  // A linear fade of 5 ms in and 20 ms out keeps the tone's start and end from clicking.
  return m.Synth(
      {"synth", Num(seconds), wave, Num(hz), "fade", "t", "0.005", Num(seconds), "0.02", "gain", "-8"});
}

// The effects by kind; each returns its last part.
QString Effect(Maker& m, const QString& kind, QString* error) {
  if (kind == QLatin1String("tick"))
    return m.Synth({"synth", "0.06", "sine", "1250", "fade", "l", "0", "0.06", "0.058"});
  if (kind == QLatin1String("deal"))
    return m.Synth(
        {"synth", "0.18", "pinknoise", "band", "3500", "3000", "fade", "h", "0.02", "0.18", "0.14"});
  if (kind == QLatin1String("raise"))
    return m.Synth(
        {"synth", "0.035", "whitenoise", "highpass", "3000", "fade", "l", "0.001", "0.035", "0.03"});
  if (kind == QLatin1String("lower"))
    return m.Synth({"synth", "0.05", "brownnoise", "lowpass", "1500", "fade", "l", "0.001", "0.05", "0.045",
                    "gain", "-4"});
  if (kind == QLatin1String("slap")) {
    const QString snap =
        m.Synth({"synth", "0.12", "whitenoise", "lowpass", "3000", "fade", "l", "0.002", "0.12", "0.11"});
    const QString thump = m.Synth({"synth", "0.1", "sine", "110", "fade", "l", "0.002", "0.1", "0.09"});
    return m.Mix({snap, thump});
  }
  // Two knocks, the second lower, with 90 ms of silence between them.
  if (kind == QLatin1String("knock")) return m.Join({Knock(m, 220), m.Silence(0.09), Knock(m, 196)});
  if (kind == QLatin1String("chime"))
    return m.Mix({Pluck(m, 1318.5, 0.5), m.Delay(Pluck(m, 1975.5, 0.6), 0.12)}, {"reverb", "30"});
  if (kind == QLatin1String("fanfare")) {
    // A three-note run of 0.39 s, then a four-note strum on the same chord with its octave, joined
    // and given reverb.
    const QString run = Notes(m, {523.25, 659.26, 783.99}, 0.13);
    const QString chord = Strum(m, {523.25, 659.26, 783.99, 1046.5}, 0.9);
    return m.Join({run, chord}, {"reverb", "35"});
  }
  if (kind == QLatin1String("run")) return Notes(m, {523.25, 587.33, 659.26, 783.99, 880.0}, 0.085);
  if (kind == QLatin1String("pairs"))
    return Notes(m, {523.25, 523.25, 659.26, 659.26, 783.99, 783.99}, 0.075);
  if (kind == QLatin1String("triple")) return Strum(m, {261.63, 329.63, 392.0}, 0.5);
  if (kind == QLatin1String("four")) return Strum(m, {261.63, 329.63, 392.0, 523.25}, 0.5);
  if (kind == QLatin1String("plane")) {
    const QString air =
        m.Synth({"synth", "1.1", "pinknoise", "band", "900", "800", "fade", "h", "0.5", "1.1", "0.6"});
    const QString engine = m.Synth({"synth", "1.1", "sawtooth", "140:90", "lowpass", "600", "fade", "h",
                                    "0.5", "1.1", "0.6", "gain", "-10"});
    return m.Mix({air, engine});
  }
  if (kind == QLatin1String("boom")) {
    const QString crack = m.Synth({"synth", "0.12", "whitenoise", "fade", "l", "0", "0.12", "0.11"});
    const QString rumble = m.Synth({"synth", "1.6", "brownnoise", "lowpass", "300", "overdrive", "12", "fade",
                                    "l", "0.005", "1.6", "1.5"});
    return m.Mix({crack, rumble});
  }
  if (kind == QLatin1String("siren")) {
    QStringList beeps;
    for (int i = 0; i < 3; ++i) beeps << Beep(m, "triangle", 880, 0.16) << Beep(m, "triangle", 660, 0.16);
    return m.Join(beeps);
  }
  if (kind == QLatin1String("horn"))
    return m.Join({Beep(m, "square", 520, 0.12), m.Silence(0.06), Beep(m, "square", 520, 0.2)});
  if (kind == QLatin1String("carhorn"))
    return m.Mix({Beep(m, "sawtooth", 392, 0.4), Beep(m, "sawtooth", 494, 0.4)}, {"lowpass", "2500"});
  *error = QStringLiteral("no effect \"%1\"").arg(kind);
  // An unknown kind sets the error and returns an empty part name. Recipe checks the error before
  // the part is ever used.
  return {};
}

// The background music: a pentatonic tune on plucked strings over a bass,
// 64 eighths of 0.3 s; "-" holds the note before it.
QString Music(Maker& m) {
  const QHash<QString, double> hz{{"E2", 82.41},  {"G2", 98.0},   {"C3", 130.81}, {"D3", 146.83},
                                  {"D4", 293.66}, {"E4", 329.63}, {"G4", 392.0},  {"A4", 440.0},
                                  {"B4", 493.88}, {"D5", 587.33}, {"E5", 659.26}, {"G5", 783.99}};
  // Four rows of 16 eighths, 64 tokens in all: 64 * 0.3 = 19.2 s. The eight bass notes of 8
  // eighths each, 2.4 s apiece, give the same 19.2 s.
  const QString tune =
      "E5 D5 B4 D5 E5 - G5 E5 D5 B4 A4 B4 D5 - - - "
      "B4 A4 G4 A4 B4 - D5 B4 A4 G4 E4 G4 A4 - - - "
      "G4 A4 B4 D5 E5 - D5 E5 G5 E5 D5 B4 A4 - B4 - "
      "D5 B4 A4 G4 E4 - G4 A4 B4 A4 G4 E4 G4 - - -";
  const QString bass = "G2 C3 D3 G2 E2 C3 D3 G2";
  const double eighth = 0.3;
  const QStringList notes = tune.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList melody;
  for (int i = 0; i < notes.size(); ++i) {
    if (notes[i] == QLatin1String("-")) continue;
    // A note absorbs the holds after it: "E5 -" lasts 0.6 s and "D5 - - -" lasts 1.2 s. The holds
    // themselves are then skipped by the continue above.
    int length = 1;
    while (i + length < notes.size() && notes[i + length] == QLatin1String("-")) ++length;
    melody << Pluck(m, hz.value(notes[i]), eighth * length, -4);
  }
  QStringList low;
  for (const QString& n : bass.split(QLatin1Char(' ')))
    low << m.Synth({"synth", Num(eighth * 8), "pluck", Num(hz.value(n)), "fade", "l", "0.01", Num(eighth * 8),
                    Num(eighth * 7), "gain", "-9"});
  return m.Mix({m.Join(melody), m.Join(low)}, {"reverb", "40", "50", "80"});
}

QString Param(const assets::SoundEntry& e, const char* key, const QString& fallback = {}) {
  return e.params.value(QString::fromLatin1(key), fallback);
}

// The fallback is used both when the key is missing and when its value is not an integer.
int IntParam(const assets::SoundEntry& e, const char* key, int fallback) {
  bool ok = false;
  const int v = Param(e, key).toInt(&ok);
  return ok ? v : fallback;
}

// Speech by a voice of the inventory in Mandarin (pinyin) or another dialect's words.
QString Speak(Maker& m, const assets::Inventory& inv, int voiceNo, int sex, const QString& espeakVoice,
              const QString& words, QString* error) {
  const assets::VoiceEntry* v = inv.FindVoice(voiceNo, sex);
  if (!v) {
    *error = QStringLiteral("no voice %1 of sex %2").arg(voiceNo).arg(sex);
    return {};
  }
  QString text = words;
  // As elsewhere in the inventory, "_" stands for a space.
  text.replace(QLatin1Char('_'), QLatin1Char(' '));
  return m.Say(espeakVoice + QLatin1Char('+') + v->variant, v->pitch, v->speed, text);
}

}  // namespace

// The error string must be empty on entry, since it is tested at the end to decide the result. On
// any failure it returns no commands, so the caller runs nothing and writes no output.
QVector<Command> Recipe(const assets::SoundEntry& e, const assets::Inventory& inv, const QString& work,
                        const QString& out, QString* error) {
  Maker m(work, e.rate);
  QString last;
  // Normalising to -3 dB by default; the music goes to -6 dB and the three short handling clicks
  // to -8 dB, so they sit quieter.
  QStringList finish{"norm", "-3"};
  const QString mandarin = QStringLiteral("cmn-latn-pinyin");
  if (e.generator == QLatin1String("music")) {
    last = Music(m);
    finish = {"norm", "-6"};
  } else if (e.generator == QLatin1String("fx")) {
    last = Effect(m, Param(e, "kind"), error);
    const QString kind = Param(e, "kind");
    if (kind == QLatin1String("raise") || kind == QLatin1String("lower") || kind == QLatin1String("tick"))
      finish = {"norm", "-8"};
  } else if (e.generator == QLatin1String("call")) {
    const QString bed = Effect(m, Param(e, "bed"), error);
    const QString word =
        Speak(m, inv, IntParam(e, "voice", 2), IntParam(e, "sex", 0), mandarin, Param(e, "say"), error);
    // The bed effect, 40 ms of silence, then the high-passed word normalised on its own to -2 dB.
    // If either the effect or the voice failed, nothing is joined.
    if (error->isEmpty()) last = m.Join({bed, m.Silence(0.04), m.Join({word}, {"highpass", "70", "norm", "-2"})});
  } else if (e.generator == QLatin1String("line")) {
    finish = {"highpass", "70", "norm", "-3"};
    last = Speak(m, inv, IntParam(e, "voice", 0), IntParam(e, "sex", -1), mandarin, Param(e, "say"), error);
  } else if (e.generator == QLatin1String("phrase")) {
    finish = {"highpass", "70", "norm", "-3"};
    // The phrase text is the pinyin when the dialect's espeak voice is the Mandarin pinyin one,
    // and the Cantonese text otherwise.
    const assets::PhraseEntry* ph = inv.FindPhrase(IntParam(e, "list", 0), IntParam(e, "no", 0));
    const assets::DialectEntry* d = inv.FindDialect(IntParam(e, "dialect", 0));
    if (!ph)
      *error = QStringLiteral("no such phrase");
    else if (!d)
      *error = QStringLiteral("no such dialect");
    else
      last = Speak(m, inv, IntParam(e, "voice", 0), IntParam(e, "sex", -1), d->espeakVoice,
                   d->espeakVoice == mandarin ? ph->pinyin : ph->cantonese, error);
  } else {
    *error = QStringLiteral("no generator \"%1\"").arg(e.generator);
  }
  if (!error->isEmpty()) return {};
  m.Finish(last, out, finish);
  return m.Commands();
}

// Sections Phrase1 and Phrase2 number their phrases from 1 and stop at the first missing number.
// So phrases 1, 2 and 4 give num=2 and leave out phrase 4. Lines end in CRLF, including the last.
QString ChatIni(const assets::Inventory& inv) {
  QStringList lines;
  for (int list = 1; list <= 2; ++list) {
    QStringList phrases;
    for (int no = 1; inv.FindPhrase(list, no); ++no) phrases << inv.FindPhrase(list, no)->text;
    lines << QStringLiteral("[Phrase%1]").arg(list) << QStringLiteral("num=%1").arg(phrases.size());
    for (int i = 0; i < phrases.size(); ++i) lines << QStringLiteral("%1=%2").arg(i + 1).arg(phrases[i]);
  }
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// dialect1 lists the names and dialect2 the codes, both in inventory order and numbered from 1.
// Between them, [default] always carries num=1.
QString DialectIni(const assets::Inventory& inv) {
  QStringList lines;
  lines << QStringLiteral("[dialect1]") << QStringLiteral("num=%1").arg(inv.dialects.size());
  for (int i = 0; i < inv.dialects.size(); ++i)
    lines << QStringLiteral("%1=%2").arg(i + 1).arg(inv.dialects[i].name);
  lines << QStringLiteral("[default]") << QStringLiteral("num=1");
  lines << QStringLiteral("[dialect2]") << QStringLiteral("num=%1").arg(inv.dialects.size());
  for (int i = 0; i < inv.dialects.size(); ++i)
    lines << QStringLiteral("%1=%2").arg(i + 1).arg(inv.dialects[i].code);
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace sound
