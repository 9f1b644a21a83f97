// Start-up of the table client as the lobby starts it, against the
// development server: the time from starting the process to its login frame
// at the server, side by side with the floor (a minimal Qt Widgets program
// that opens one window and sends one frame, startup_floor), and the memory
// of the client and its descendants once the table is seated.
//
//   build/bench/startup_bench [--xvfb] [--samples=N] [--program-folder=DIR] [benchmark flags]
//
// Headless (Qt's offscreen platform) by default; --xvfb, or
// TABLECLIENT_BENCH_XVFB=1, runs both programs under Xvfb with openbox.
// --program-folder measures another build's client (a folder holding
// tableclient and its INI files); the development server is this build's.
// Each sample starts a fresh server, client and floor. At the end it prints
// both medians, their ratio, and the median PSS and process count.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "frame_relay.h"
#include "support/client_process.h"
#include "support/fake_lobby.h"
#include "support/private_display.h"
#include "support/process_tree.h"
#include "support/spin.h"

namespace {

constexpr uint8_t kMsgUserInfo = 20;
constexpr int kSeats = 4;
constexpr int kWaitLimitMs = 60000;
// After the fourth seat arrives the client takes a frame every 100 ms: let
// it show the full table before its memory is read.
constexpr int kSeatedSettleMs = 1500;

struct Options {
  bool xvfb = qEnvironmentVariableIntValue("TABLECLIENT_BENCH_XVFB") == 1;
  int samples = 7;
  QString programFolder;
};
Options g_options;
// Where the measured programs open their windows: Qt's offscreen platform,
// or, with --xvfb, a display of their own with a window manager, as on a
// desktop.
testsupport::PrivateDisplay g_display;
bool g_onDisplay = false;

struct Samples {
  std::vector<double> clientMs, floorMs, pssMb;
  std::vector<int> processes;
};
Samples g_samples;

QString BuildFile(const char* path) {
  return testsupport::BuildFolder() + QLatin1Char('/') + QLatin1String(path);
}

// The variables that send a program's windows where the benchmark runs them.
QProcessEnvironment DisplayEnvironment() {
  QProcessEnvironment env;
  env.insert(QStringLiteral("QT_QPA_PLATFORM"),
             g_onDisplay ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
  if (g_onDisplay) env.insert(QStringLiteral("DISPLAY"), g_display.Name());
  return env;
}

QProcessEnvironment ChildEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(DisplayEnvironment());
  return env;
}

void Ending(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.kill();
  process.waitForFinished(5000);
}

// A development server on a port of its choosing, its computer seats
// without pauses; it names the port in its log.
class DevServer {
 public:
  bool Start() {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(BuildFile("bin/devserver"),
                    {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--pause"),
                     QStringLiteral("0"), QStringLiteral("--seed"), QStringLiteral("1")});
    if (!m_process.waitForStarted()) return false;
    const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    QString log;
    testsupport::SpinUntil([&] {
      log += QString::fromUtf8(m_process.readAll());
      const QRegularExpressionMatch m = listening.match(log);
      if (m.hasMatch()) m_port = static_cast<quint16>(m.captured(1).toUInt());
      return m_port != 0 || m_process.state() == QProcess::NotRunning;
    });
    return m_port != 0;
  }
  ~DevServer() { Ending(m_process); }
  quint16 Port() const { return m_port; }

 private:
  QProcess m_process;
  quint16 m_port = 0;
};

// One start of the floor program: process start to its frame [ms]; 0 when it failed.
double FloorSample() {
  QElapsedTimer clock;
  FrameRelay relay(clock);
  if (!relay.Listen()) return 0;
  QProcess floor;
  floor.setProcessEnvironment(ChildEnvironment());
  floor.setProcessChannelMode(QProcess::ForwardedChannels);
  clock.start();
  floor.start(BuildFile("bench/startup_floor"), {QString::number(relay.Port())});
  testsupport::SpinUntil([&] { return relay.FirstFrameMs().has_value(); }, kWaitLimitMs);
  Ending(floor);
  return relay.FirstFrameMs().value_or(0);
}

struct ClientSample {
  double ms = 0;  // 0 when no login frame came
  testsupport::TreeMemory memory;
};

// One start of the client as the lobby starts it, through the relay to the
// development server, until the table is seated.
ClientSample RunClient(benchmark::State& state) {
  ClientSample sample;
  DevServer server;
  if (!server.Start()) {
    state.SkipWithError("the development server did not start");
    return sample;
  }
  QElapsedTimer clock;
  FrameRelay relay(clock, server.Port());
  if (!relay.Listen()) {
    state.SkipWithError("no port for the relay");
    return sample;
  }
  testsupport::ClientProcess client(g_options.programFolder);
  testsupport::FakeLobby lobby(client.RuntimeFolder());
  if (!lobby.Listen()) {
    state.SkipWithError("the lobby stand-in did not listen");
    return sample;
  }
  const QString commandLine = QStringLiteral("bench$key$127.0.0.1$%1$bench$0$").arg(relay.Port());
  clock.start();
  client.Start(commandLine, DisplayEnvironment());
  if (!testsupport::SpinUntil([&] { return relay.FirstFrameMs().has_value(); }, kWaitLimitMs)) {
    state.SkipWithError("the client sent no login frame");
    return sample;
  }
  sample.ms = *relay.FirstFrameMs();
  if (!testsupport::SpinUntil([&] { return relay.ServerFrames(kMsgUserInfo) >= kSeats; }, kWaitLimitMs)) {
    state.SkipWithError("the table was not seated");
    return sample;
  }
  QElapsedTimer settle;
  settle.start();
  testsupport::SpinUntil([&] { return settle.elapsed() >= kSeatedSettleMs; }, kSeatedSettleMs * 2);
  sample.memory = testsupport::MemoryOfTree(client.Process().processId());
  return sample;
}

// One iteration a repetition: the client, then the floor right after it, so
// both see the same load of the machine.
void BM_StartToLoginFrame(benchmark::State& state) {
  for (auto _ : state) {
    const ClientSample client = RunClient(state);
    if (client.ms == 0) return;
    const double floor = FloorSample();
    if (floor == 0) {
      state.SkipWithError("the floor program sent no frame");
      return;
    }
    state.SetIterationTime(client.ms / 1000.0);
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = client.ms / floor;
    state.counters["pss_MB"] = client.memory.pssKb / 1024.0;
    state.counters["processes"] = client.memory.processes;
    g_samples.clientMs.push_back(client.ms);
    g_samples.floorMs.push_back(floor);
    g_samples.pssMb.push_back(client.memory.pssKb / 1024.0);
    g_samples.processes.push_back(client.memory.processes);
  }
}

template <typename T>
double Median(std::vector<T> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void PrintSummary() {
  const double client = Median(g_samples.clientMs), floor = Median(g_samples.floorMs);
  std::printf("\nStart to the login frame at the server (%s, %zu samples):\n",
              g_onDisplay ? "Xvfb with openbox" : "offscreen", g_samples.clientMs.size());
  std::printf("  client  median %7.1f ms\n  floor   median %7.1f ms\n  ratio   %7.2f\n", client, floor,
              floor > 0 ? client / floor : 0.0);
  std::printf("The client at the seated table: PSS %.1f MB in %.0f process(es) (medians)\n",
              Median(g_samples.pssMb), Median(g_samples.processes));
}

// Takes this program's own flags out of argv; false on a bad one.
bool ReadOptions(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--xvfb")) {
      g_options.xvfb = true;
    } else if (arg.startsWith(QLatin1String("--samples="))) {
      bool ok = false;
      g_options.samples = arg.mid(10).toInt(&ok);
      if (!ok || g_options.samples < 1) return false;
    } else if (arg.startsWith(QLatin1String("--program-folder="))) {
      g_options.programFolder = arg.mid(17);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("TABLECLIENT_BUILD_DIR"))
    qputenv("TABLECLIENT_BUILD_DIR", TABLECLIENT_BUILD_DIR);
  QCoreApplication app(argc, argv);
  if (!ReadOptions(argc, argv)) {
    std::fprintf(stderr, "startup_bench: --samples takes a number from 1 up\n");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  if (g_options.xvfb) {
    g_onDisplay = g_display.Start(QSize(1280, 1024));
    if (!g_onDisplay) {
      std::fprintf(stderr, "startup_bench: %s\n", qUtf8Printable(g_display.Problem()));
      return 1;
    }
  }
  benchmark::RegisterBenchmark("StartToLoginFrame", BM_StartToLoginFrame)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(g_options.samples);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  return 0;
}
