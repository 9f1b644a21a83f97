// tc_paint_assets: paints every picture of the inventory and writes it as a
// GIF under the output folder (gif/NNN.gif, design/NAME.gif).
//   tc_paint_assets INVENTORY OUTDIR [--jobs N] [--only ID,ID...] [--png DIR]
// --png also writes the first frame of each picture as PNG; --sheet FILE lays
// the written GIFs (decoded again) side by side on one PNG, for a look.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "assets/lib/inventory.h"
#include "assets/paint/gif_writer.h"
#include "assets/paint/painter.h"
#include "assets/paint/quantize.h"

namespace {

void LoadFonts() {
  // Load the font files themselves so the pictures do not depend on which
  // fonts fontconfig would pick on the building machine.
  const char* files[] = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
  };
  // A font file that is absent is skipped without a message.
  for (const char* f : files) {
    if (QFileInfo::exists(QString::fromLatin1(f))) QFontDatabase::addApplicationFont(QString::fromLatin1(f));
  }
}

// Paints, checks, quantizes and writes one entry. Returns an empty string on success, or the
// reason it failed.
QString PaintOne(const assets::PictureEntry& e, const QString& outDir, const QString& pngDir) {
  const paint::PainterFn fn = paint::FindPainter(e.painter);
  if (!fn) return QStringLiteral("no painter \"%1\"").arg(e.painter);
  const paint::Frames frames = fn(e);
  // The painter must give exactly the frame count and size the inventory entry declares. Otherwise
  // nothing is written.
  if (frames.size() != e.frames)
    return QStringLiteral("painter gave %1 frames, the entry says %2").arg(frames.size()).arg(e.frames);
  for (const QImage& f : frames)
    if (f.size() != e.size) return QStringLiteral("painter gave a frame of the wrong size");
  const paint::IndexedFrames indexed = paint::Quantize(frames, e.transparent, paint::Matte(e));
  const QString path = outDir + QLatin1Char('/') + e.FileName();
  // The GIF goes to a `.tmp` file first, so a failed write leaves any earlier picture at `path`
  // untouched.
  const QString tmp = path + QStringLiteral(".tmp");
  QString error = paint::WriteGif(tmp, e.size, indexed, paint::GifTiming{e.delayMs, e.loops});
  if (!error.isEmpty()) return error;
  // `QFile::rename` does not replace an existing file, so the old one is removed first.
  QFile::remove(path);
  if (!QFile::rename(tmp, path)) return QStringLiteral("cannot write %1").arg(path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  if (!pngDir.isEmpty()) {
    // The PNG preview is only the first frame, flattened over the matte. Numbered entries keep
    // their bare id as the file name; the others get a `d_` prefix.
    QImage flat(e.size, QImage::Format_ARGB32);
    flat.fill(paint::Matte(e));
    QPainter p(&flat);
    p.drawImage(0, 0, frames.first());
    p.end();
    flat.save(pngDir + QLatin1Char('/') + (e.numbered ? QString() : QStringLiteral("d_")) + e.id +
              QStringLiteral(".png"));
  }
  return {};
}

// Decodes every written picture again and lays them out in rows, each over
// its matte colour, with its id below.
void WriteSheet(const QVector<const assets::PictureEntry*>& entries, const QString& outDir,
                const QString& file) {
  // Pictures are placed left to right with an 8 px margin and wrap when the next would pass x =
  // 1392. For example, 300 px pictures go at x 8, 318, 628 and 938, and the fifth starts a new
  // row. Each row is 22 px taller than its tallest picture to leave room for the id text.
  const int width = 1400;
  QVector<QPair<QPoint, const assets::PictureEntry*>> places;
  int x = 8, y = 8, rowHeight = 0;
  for (const auto* e : entries) {
    const QSize s = e->size.boundedTo(QSize(width - 16, 2000));
    if (x + s.width() > width - 8) {
      x = 8;
      y += rowHeight + 22;
      rowHeight = 0;
    }
    places << qMakePair(QPoint(x, y), e);
    // Narrow pictures still advance at least 50 px, so their id labels do not overlap.
    x += qMax(s.width(), 40) + 10;
    rowHeight = qMax(rowHeight, s.height());
  }
  QImage sheet(width, y + rowHeight + 30, QImage::Format_RGB32);
  sheet.fill(QColor(128, 128, 128));
  QPainter p(&sheet);
  p.setFont(paint::Sans(10, false));
  for (const auto& [pos, e] : places) {
    QImageReader reader(outDir + QLatin1Char('/') + e->FileName());
    const QImage img = reader.read();
    // The matte shows through wherever the decoded GIF is transparent.
    p.fillRect(QRect(pos, e->size), QColor(paint::Matte(*e)));
    p.drawImage(pos, img);
    // The id is drawn in red when the GIF could not be read back.
    p.setPen(img.isNull() ? Qt::red : Qt::white);
    p.drawText(QRect(pos.x(), pos.y() + e->size.height() + 2, 200, 16), Qt::AlignLeft, e->id);
  }
  p.end();
  sheet.save(file);
}

}  // namespace

int main(int argc, char** argv) {
  // Falls back to the offscreen platform when none is set, so painting needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments();
  args.removeFirst();
  // Defaults to the machine's thread count, clamped to 1 to 4.
  int jobs = qBound(1, QThread::idealThreadCount(), 4);
  QStringList only;
  QString pngDir;
  QString sheet;
  QStringList positional;
  // A flag given without a following value is collected as a positional argument. That makes the
  // count check below fail.
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--jobs") && i + 1 < args.size())
      jobs = qMax(1, args[++i].toInt());
    else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
      only = args[++i].split(QLatin1Char(','));
    else if (args[i] == QLatin1String("--png") && i + 1 < args.size())
      pngDir = args[++i];
    else if (args[i] == QLatin1String("--sheet") && i + 1 < args.size())
      sheet = args[++i];
    else
      positional << args[i];
  }
  if (positional.size() != 2) {
    std::fprintf(stderr, "usage: tc_paint_assets INVENTORY OUTDIR [--jobs N] [--only ID,...] [--png DIR]\n");
    return 2;
  }
  const assets::Inventory inv = assets::ReadInventory(positional[0]);
  for (const QString& e : inv.errors)
    std::fprintf(stderr, "%s: %s\n", qPrintable(positional[0]), qPrintable(e));
  // Any inventory error stops the run before anything is painted.
  if (!inv.errors.isEmpty()) return 1;

  LoadFonts();
  const QString outDir = positional[1];
  // Both subfolders are created up front, since entries are written under either one.
  QDir().mkpath(outDir + QStringLiteral("/gif"));
  QDir().mkpath(outDir + QStringLiteral("/design"));
  if (!pngDir.isEmpty()) QDir().mkpath(pngDir);

  QVector<const assets::PictureEntry*> todo;
  for (const auto& e : inv.pictures)
    if (only.isEmpty() || only.contains(e.id)) todo << &e;

  QElapsedTimer timer;
  timer.start();
  std::atomic<int> next{0};
  std::mutex mutex;
  QStringList failures;
  auto worker = [&] {
    // Each post-increment of the shared atomic hands out one index, so every entry is painted by
    // exactly one thread.
    for (int i = next++; i < todo.size(); i = next++) {
      const QString error = PaintOne(*todo[i], outDir, pngDir);
      if (!error.isEmpty()) {
        // `failures` is shared by all workers and is only appended to under the mutex.
        std::lock_guard<std::mutex> lock(mutex);
        failures << QStringLiteral("line %1 (%2): %3").arg(todo[i]->line).arg(todo[i]->FileName(), error);
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();

  if (!sheet.isEmpty()) WriteSheet(todo, outDir, sheet);
  // Sorting makes the report independent of the order in which threads finished.
  failures.sort();
  for (const QString& f : failures) std::fprintf(stderr, "tc_paint_assets: %s\n", qPrintable(f));
  std::printf("tc_paint_assets: %lld pictures in %.1f s on %d threads\n", static_cast<long long>(todo.size()),
              timer.elapsed() / 1000.0, jobs);
  return failures.isEmpty() ? 0 : 1;
}
