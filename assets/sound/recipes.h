#pragma once
// How each sound of the inventory is made: a short list of sox and espeak-ng
// commands that end in the sound's file. sox runs in repeatable mode (-R), so
// its noise and dither come out the same on every build.
#include <QString>
#include <QStringList>
#include <QVector>

#include "assets/lib/inventory.h"

namespace sound {

struct Command {
  QString program;  // "sox" or "espeak-ng"
  QStringList args;
};

// The commands that make entry into out, using files in work (a scratch
// folder of its own). error is set when the entry cannot be made.
QVector<Command> Recipe(const assets::SoundEntry& entry, const assets::Inventory& inv, const QString& work,
                        const QString& out, QString* error);

// The default INI files, as UTF-8 text with CRLF line ends (the caller writes GBK).
QString ChatIni(const assets::Inventory& inv);
QString DialectIni(const assets::Inventory& inv);

}  // namespace sound
