// tc_make_sounds: makes every sound of the inventory under the common folder
// and writes the default INI files into the program folder.
//   tc_make_sounds INVENTORY COMMON_DIR PROGRAM_DIR [--jobs N] [--only PATH,PATH...]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "assets/lib/inventory.h"
#include "assets/sound/recipes.h"
#include "shared/gbk.h"

namespace {

// Runs one command with stdout and stderr merged into a single channel. It returns an empty string
// on success, otherwise a message for the failure list. The command gets 30 s to start and 120 s
// to finish.
QString RunCommand(const sound::Command& c) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(c.program, c.args);
  if (!process.waitForStarted(30000)) return QStringLiteral("cannot start %1").arg(c.program);
  if (!process.waitForFinished(120000)) {
    // On timeout the process is killed and then waited for, so it has ended before the QProcess
    // object goes out of scope.
    process.kill();
    process.waitForFinished();
    return QStringLiteral("%1 did not finish").arg(c.program);
  }
  // A crash and a non-zero exit code both count as failure. The message carries the full command
  // line and the trimmed output, to show what the tool complained about.
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return QStringLiteral("%1 %2 failed: %3")
        .arg(c.program, c.args.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAll()).trimmed());
  return {};
}

// Each sound gets its own temporary folder, so parallel workers never share the numbered part
// files a Maker hands out. The result lands in COMMON_DIR plus the entry's path only after every
// command has succeeded.
QString MakeSound(const assets::SoundEntry& e, const assets::Inventory& inv, const QString& commonDir) {
  QTemporaryDir work;
  if (!work.isValid()) return QStringLiteral("no scratch folder");
  const QString out = commonDir + QLatin1Char('/') + e.path;
  QDir().mkpath(QFileInfo(out).path());
  const QString tmp = work.path() + QStringLiteral("/out.wav");
  QString error;
  const QVector<sound::Command> commands = sound::Recipe(e, inv, work.path(), tmp, &error);
  if (!error.isEmpty()) return error;
  for (const sound::Command& c : commands) {
    error = RunCommand(c);
    if (!error.isEmpty()) return error;
  }
  // The old file is removed only here, after all commands succeeded, so a failing recipe leaves
  // the previous output in place. QFile::copy does not overwrite an existing file, which is why
  // the removal is needed.
  QFile::remove(out);
  if (!QFile::copy(tmp, out)) return QStringLiteral("cannot write %1").arg(out);
  QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  return {};
}

QString WriteGbk(const QString& path, const QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return QStringLiteral("cannot write %1").arg(path);
  // The text is converted to GBK before writing. A write shorter than the converted bytes counts
  // as a failure.
  const std::string gbk = shared::Utf8ToGbk(text.toStdString());
  if (file.write(gbk.data(), static_cast<qint64>(gbk.size())) != static_cast<qint64>(gbk.size()))
    return QStringLiteral("cannot write %1").arg(path);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments();
  args.removeFirst();
  // The default is the ideal thread count clamped to 1..4. "--jobs" replaces it with at least 1,
  // so "--jobs 0" or a non-number gives 1.
  int jobs = qBound(1, QThread::idealThreadCount(), 4);
  QStringList only;
  QStringList positional;
  // Options may stand anywhere among the arguments. A trailing "--jobs" or "--only" without a
  // value is taken as positional, which then fails the count check below.
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--jobs") && i + 1 < args.size())
      jobs = qMax(1, args[++i].toInt());
    else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
      only = args[++i].split(QLatin1Char(','));
    else
      positional << args[i];
  }
  if (positional.size() != 3) {
    std::fprintf(stderr,
                 "usage: tc_make_sounds INVENTORY COMMON_DIR PROGRAM_DIR [--jobs N] [--only PATH,...]\n");
    return 2;
  }
  const assets::Inventory inv = assets::ReadInventory(positional[0]);
  for (const QString& e : inv.errors)
    std::fprintf(stderr, "%s: %s\n", qPrintable(positional[0]), qPrintable(e));
  // Any inventory error stops the run before a folder or file is written.
  if (!inv.errors.isEmpty()) return 1;
  const QString commonDir = positional[1], programDir = positional[2];
  QDir().mkpath(commonDir);
  QDir().mkpath(programDir);

  QStringList failures;
  // An unknown INI name is reported and nothing is written for it. A non-gbk encoding is reported,
  // but the file is still written in GBK.
  for (const assets::IniEntry& ini : inv.inis) {
    QString text;
    if (ini.file == QLatin1String("chat.ini"))
      text = sound::ChatIni(inv);
    else if (ini.file == QLatin1String("dialect.ini"))
      text = sound::DialectIni(inv);
    else
      failures << QStringLiteral("no maker for %1").arg(ini.file);
    if (ini.encoding != QLatin1String("gbk"))
      failures << QStringLiteral("%1: only gbk is written").arg(ini.file);
    if (!text.isEmpty()) {
      const QString error = WriteGbk(programDir + QLatin1Char('/') + ini.file, text);
      if (!error.isEmpty()) failures << error;
    }
  }

  // The list holds pointers into inv.sounds, which stays unchanged until main returns. "--only"
  // matches whole paths exactly.
  QVector<const assets::SoundEntry*> todo;
  for (const auto& e : inv.sounds)
    if (only.isEmpty() || only.contains(e.path)) todo << &e;
  QElapsedTimer timer;
  timer.start();
  std::atomic<int> next{0};
  std::mutex mutex;
  auto worker = [&] {
    // The shared atomic counter hands each index to exactly one worker. Only appends to failures
    // need the mutex.
    for (int i = next++; i < todo.size(); i = next++) {
      const QString error = MakeSound(*todo[i], inv, commonDir);
      if (!error.isEmpty()) {
        std::lock_guard<std::mutex> lock(mutex);
        failures << QStringLiteral("line %1 (%2): %3").arg(todo[i]->line).arg(todo[i]->path, error);
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();

  // Workers finish in varying order; sorting makes the report the same from run to run.
  failures.sort();
  for (const QString& f : failures) std::fprintf(stderr, "tc_make_sounds: %s\n", qPrintable(f));
  // The counts are of sounds attempted and INI entries, not of successes.
  std::printf("tc_make_sounds: %lld sounds and %lld INI files in %.1f s on %d threads\n",
              static_cast<long long>(todo.size()), static_cast<long long>(inv.inis.size()),
              timer.elapsed() / 1000.0, jobs);
  return failures.isEmpty() ? 0 : 1;
}
