#include "fuzz_table.h"

#include <dlfcn.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>
#include <tuple>
#include <vector>

#include "assets/assets.h"
#include "chat/phrase_window.h"
#include "chat/talk_window.h"
#include "dispatch/dispatch_hooks.h"
#include "items/abi/item_hooks.h"
#include "items/abi/plugin_failure.h"
#include "platform/lobby_link.h"
#include "preludes.h"
#include "services/exit_dialog.h"
#include "services/leave_hooks.h"
#include "services/net_rings.h"
#include "services/notice_dialog.h"
#include "settings/dialect_list.h"
#include "settings/settings_dialog.h"
#include "settlement/record_windows.h"
#include "settlement/show_settlement.h"
#include "shared/table_state.h"
#include "startup/form_load.h"
#include "startup/reconnect.h"
#include "support/doubles.h"
#include "support/fake_winsock.h"
#include "table_view/table_view_hooks.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/table_layout.h"
#include "turn/illegal_play_notice.h"
#include "turn/reading_chooser.h"
#include "turn/turn_hooks.h"
#include "window_snapshot.h"

namespace dispatchfuzz {

namespace {

const QString kPlugin = QStringLiteral("/plugin/libitemclient.so");
const QStringList kIniFiles = {QStringLiteral("chat.ini"), QStringLiteral("dialect.ini")};

// One pair a process, so parallel fuzz jobs never share a folder; removed
// when the process ends.
struct Folders {
  QTemporaryDir root;
  QString plain, withPlugin;
};
Folders& ProgramFolders() {
  static Folders folders;
  return folders;
}

QString MakeProgramFolder(const QString& path, bool plugin) {
  QDir().mkpath(path + QStringLiteral("/plugin"));
  for (const QString& ini : kIniFiles)
    QFile::copy(QStringLiteral(TABLECLIENT_PROGRAM_DIR "/") + ini, path + QLatin1Char('/') + ini);
  if (plugin) {
    QFile::copy(QStringLiteral(DEV_ITEM_PLUGIN), path + kPlugin);
    // Kept in the process for the run: the client unloads the library at
    // each input's end, and a library that left the process would take the
    // coverage counters the fuzzer registered for it along.
    dlopen(QFile::encodeName(path + kPlugin).constData(), RTLD_NOW | RTLD_NODELETE);
  }
  return path;
}

// Everything but the files the folder starts with goes: the hand record and
// whatever else a table wrote next to the program.
void TidyProgramFolder(const QString& path) {
  QDir dir(path);
  for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot))
    if (!kIniFiles.contains(name)) dir.remove(name);
}

template <typename T>
void DeleteWindow(T*& window) {
  delete window;
  window = nullptr;
}

// Every group of the shared state, as references one assignment puts back.
auto SharedGroups() {
  using namespace shared;
  return std::tie(g_connectionState, g_seatState, g_playState, g_displayState, g_netState, g_flowState,
                  g_itemState, g_pictureTables, g_itemRoadState, g_windowState, g_readingTable, g_hintTable);
}
template <typename... T>
std::tuple<T...> ValuesOf(std::tuple<T&...>);  // only named in decltype

// The shared state as the table window's build leaves it: the display
// scales, the picture tables and the flags the layouts set.
struct SharedState {
  decltype(ValuesOf(SharedGroups())) groups{SharedGroups()};

  void PutBack() const {
    shared::ResetTableState();  // a group the list misses starts as at process start
    SharedGroups() = groups;
  }
};

// The table window and the record windows of the process, built once and
// put back for each input.
struct KeptWindows {
  std::vector<std::unique_ptr<WindowSnapshot>> snapshots;
  std::unique_ptr<SharedState> state;

  bool Restore() {
    if (snapshots.empty()) return false;
    for (const auto& s : snapshots)
      if (!s->Restore()) return false;
    return true;
  }
  void StopTimers() {
    for (const auto& s : snapshots) s->StopTimers();
  }
};
KeptWindows g_kept;

// Builds the table window laid out at full scale, shown normal, as the
// start-up leaves it, and the record windows, and records them and the
// shared state.
void BuildKeptWindows() {
  g_kept = {};
  DeleteWindow(settlement::Score);
  DeleteWindow(settlement::Hero);
  DeleteWindow(settlement::Information);
  delete table_window::MainForm;
  shared::ResetTableState();
  auto* form = new table_window::MainFormWindow;
  shared::g_fScaleX = shared::g_fScaleY = 1.0f;
  table_window::BuildImageTables();
  table_window::LayoutTableControls();
  table_window::LayoutCardAndInfoControls();
  form->SetWindowState(table_window::vbNormal);
  settlement::CreateRecordWindows();
  for (QWidget* w :
       std::initializer_list<QWidget*>{form, settlement::Score, settlement::Hero, settlement::Information})
    g_kept.snapshots.push_back(std::make_unique<WindowSnapshot>(*w));
  g_kept.state = std::make_unique<SharedState>();
}

}  // namespace

void StartQt() {
  if (qApp) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "dispatch_fuzz";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives for the process
  InitAssets();
  Folders& folders = ProgramFolders();
  folders.plain = MakeProgramFolder(folders.root.path() + QStringLiteral("/plain"), false);
  folders.withPlugin = MakeProgramFolder(folders.root.path() + QStringLiteral("/items"), true);
}

FuzzTable::FuzzTable(bool itemPlugin)
    : m_programFolder(itemPlugin ? ProgramFolders().withPlugin : ProgramFolders().plain) {
  platform::SetLobbyLink(&lobby);
  host.programFolder = m_programFolder;
  if (!g_kept.Restore()) BuildKeptWindows();
  g_kept.state->PutBack();

  auto& form = *table_window::MainForm;
  form.sound = {};
  form.sound.device = std::make_unique<testsupport::RecordingSoundDevice>();
  auto socket = std::make_unique<testsupport::FakeWinsock>();
  socket->state = platform::Winsock::sckConnected;
  form.Winsock1 = std::move(socket);
  startup::CreateWindows();  // the other windows, every handler and hook

  shared::g_sLobbyTitle = QStringLiteral("蔚可山庄");
  services::ResetNetRings();
  settlement::ForgetSettlementFrames();
  // What the lobby's command line gives.
  shared::g_atSeatHand[0].account = QString::fromLatin1(kOwnAccount);
  shared::g_sItemAccount = QString::fromLatin1(kOwnAccount);
  shared::g_sItemLoginKey = QStringLiteral("key");
}

FuzzTable::~FuzzTable() {
  items::ResetItemPlugin();
  g_kept.StopTimers();
  // Every window but the kept ones goes; the dialogs that are children of
  // the table window too.
  DeleteWindow(services::frmExit);
  DeleteWindow(services::frmOtherExit);
  DeleteWindow(chat::Talk);
  DeleteWindow(chat::huifu);
  DeleteWindow(settings::VosSet);
  DeleteWindow(settings::FrmDialect);
  DeleteWindow(settings::frmTiShi);
  delete startup::frmReconnect;
  delete turn::frmSelect.data();
  delete turn::ChuPai.data();
  std::vector<QPointer<QWidget>> rest;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->parentWidget() == nullptr && w != table_window::MainForm && w != settlement::Score &&
        w != settlement::Hero && w != settlement::Information)
      rest.emplace_back(w);
  for (const QPointer<QWidget>& w : rest) delete w.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  services::leaveHooks = {};
  items::itemHooks = {};
  dispatch::g_dispatchHooks = {};
  turn::turnHooks = {};
  table_view::g_tableViewHooks = {};
  services::ResetNetRings();
  platform::SetLobbyLink(nullptr);
  TidyProgramFolder(m_programFolder);
  shared::ResetTableState();
}

}  // namespace dispatchfuzz
