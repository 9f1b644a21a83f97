// The table window as the start-up builds it: the window with its design,
// sized and scaled for the screen, the picture tables and both layouts; and
// the same followed by the window's first paint (what the player sees when
// the table is restored). Offscreen, at the full scale (a 1280 x 1024
// screen) and the reduced one (800 x 600).
//
// Each iteration starts with no decoded picture kept, as a new process does.
// The counter decoded_MB gives the bytes of decoded pictures in memory at the
// end of the iteration, while the window stands. The window's painted frame
// is a fresh 3 MB image each time; where the system makes fresh pages slow,
// MALLOC_MMAP_THRESHOLD_=67108864 keeps that cost out of the comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <span>

#include "anigif/still_image.h"
#include "assets/assets.h"
#include "platform/qt_host.h"
#include "platform/std_picture.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/table_layout.h"
#include "table_window/window_size.h"

namespace {

// The real host on a screen of the benchmark's choice.
class ScreenHost : public platform::QtHost {
 public:
  QSize ScreenSize() const override { return screen; }
  int ColorDepth() const override { return 32; }
  QSize screen{1280, 1024};
};

ScreenHost* g_host = nullptr;

const QSize kScreens[] = {{1280, 1024}, {800, 600}};

double DecodedMegabytes() { return static_cast<double>(platform::DecodedPictureBytes()) / 1e6; }

table_window::MainFormWindow* BuildTableWindow() {
  shared::ResetTableState();
  auto* form = new table_window::MainFormWindow;
  table_window::SizeTableWindow();
  table_window::ChooseDisplayScales();
  table_window::BuildImageTables();
  table_window::LayoutTableControls();
  table_window::LayoutCardAndInfoControls();
  return form;
}

void Run(benchmark::State& state, bool paint) {
  g_host->screen = kScreens[state.range(0)];
  double decoded = 0;
  for (auto _ : state) {
    table_window::MainFormWindow* form = BuildTableWindow();
    if (paint) benchmark::DoNotOptimize(form->grab());
    state.PauseTiming();
    decoded = DecodedMegabytes();
    delete form;
    platform::ForgetRecentPictures();
    state.ResumeTiming();
  }
  state.counters["decoded_MB"] = decoded;
}

void BM_BuildTableWindow(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_BuildTableWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuildAndPaintTableWindow(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_BuildAndPaintTableWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One table background (1024 x 768) decoded by Qt's GIF reader, as every
// design picture was, and by the still picture decoder that the table uses.
void BM_DecodeTableBackground(benchmark::State& state) {
  const bool qtReader = state.range(0) == 1;
  InitAssets();
  QFile file(QStringLiteral(":/design/Pic1.gif"));
  if (!file.open(QIODevice::ReadOnly)) {
    state.SkipWithError("no table picture");
    return;
  }
  const QByteArray bytes = file.readAll();
  const std::span<const uint8_t> gif(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                     static_cast<size_t>(bytes.size()));
  for (auto _ : state) {
    const QImage picture = qtReader ? QImage::fromData(bytes, "GIF") : anigif::DecodeStillImage(gif);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_DecodeTableBackground)->ArgName("qt_reader")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ScreenHost host;
  g_host = &host;
  platform::SetHost(&host);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
