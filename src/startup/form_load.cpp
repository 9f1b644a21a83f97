/*
 * Runs the table client's start-up and its shutdown. CreateWindows builds the run's windows once,
 * and InstallHandlers connects the timers, the socket events, the unload and the hooks of other
 * subsystems. Form_Load runs RunStartUp and hands any std::exception to EndOnFailure. RunStartUp
 * resets the network rings, refuses a second copy, sizes and lays out the table, sets starting
 * values and sound, reads the command line, builds the login frame, connects, shows the table and
 * installs the window procedure, in that order. Form_Unload takes the run down and ends the
 * program; the socket handlers feed arriving bytes to the receive ring and report closes and
 * errors to the proxy handshake.
 */
#include "startup/form_load.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <exception>

#include "chat/chat_handlers.h"
#include "chat/talk_window.h"
#include "dispatch/dispatch_hooks.h"
#include "items/abi/item_calls.h"
#include "items/item_driver.h"
#include "items/result_frames.h"
#include "platform/host.h"
#include "platform/lobby_link.h"
#include "platform/winsock.h"
#include "services/end_on_failure.h"
#include "services/exit_dialog.h"
#include "services/leave_hooks.h"
#include "services/lobby_window.h"
#include "services/net_rings.h"
#include "services/notice_dialog.h"
#include "settings/settings_dialog.h"
#include "settlement/record_windows.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"
#include "startup/command_line.h"
#include "startup/leave_table.h"
#include "startup/lobby_messages.h"
#include "startup/login_frame.h"
#include "startup/pump.h"
#include "startup/receive_ring.h"
#include "startup/reconnect.h"
#include "startup/socks5.h"
#include "startup/table_clocks.h"
#include "table_view/table_timers.h"
#include "table_view/table_view_hooks.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"
#include "table_window/shared_utilities.h"
#include "table_window/sound_playback.h"
#include "table_window/table_layout.h"
#include "table_window/timer_intervals.h"
#include "table_window/window_size.h"
#include "turn/turn_handlers.h"
#include "turn/turn_hooks.h"

namespace startup {

using namespace services;
using namespace shared;
using table_window::MainForm;

namespace {

// Becomes the lobby title whenever hosted mode is off, replacing field 12.
const QString kDefaultLobbyTitle = QStringLiteral("蔚可山庄");
const QString kWarning = QStringLiteral("警告");

void StartingValues() {
  g_vAdvertError = false;
  g_bShuffleAdFailed = false;
  g_bShowStartButton = true;
  g_vSendPending = g_vRecvPending = g_vChatBlinkOn = g_vLoginQueued = g_vSessionUp = false;
  g_vWatchTicks = 0;
  g_vTurnClockOn = g_vWaitClockOn = g_vBubbleOn = false;
  g_bMyBid = false;
  g_bChatAllowed = true;
  g_bTurnOpen = false;
  g_bLoginSent = false;
  g_bIdleAfterBossKey = false;
  g_bMusicOn = g_bSystemSoundOn = g_bVoiceOn = true;
  g_bBlueTable = false;
}

// The sound paths are set even when voice is off. In RunStartUp, StartingValues has just set
// g_bVoiceOn, so the early return is not taken there.
void StartSound() {
  table_window::InitSoundPaths();
  if (!g_bVoiceOn) return;
  table_window::InitDirectSound(*MainForm);
  table_window::StopSound();
  // The window is still minimised: nothing sounds until the settings turn
  // the music on.
  table_window::PlaySoundFile(g_asMusicFiles[1], true);
  table_window::SetSoundVolume(table_window::kFullVolume);
}

// The four banner texts differ only in their count of trailing dots, and g_nShuffleTextIndex
// starts at the first. Resetting g_nHandCount here lets the ready button show its start pictures.
void ResetSeatChangeBanner() {
  auto& form = *MainForm;
  g_bReconnectAllowed = false;
  g_nShuffleTextIndex = 0;
  form.TimerShuffle.SetEnabled(false);
  form.LblShuffle.SetVisible(false);
  form.ImgShuffle.SetVisible(false);
  g_bShufflePending = false;
  g_asShuffleTexts = {QStringLiteral("正在随机换座中.."), QStringLiteral("正在随机换座中..."),
                      QStringLiteral("正在随机换座中...."), QStringLiteral("正在随机换座中.....")};
  form.P2PSocket1.SetVisible(false);
  g_nHandCount = 0;
}

// Reads the command line; false when it is empty (the message is shown).
bool ReadCommandLine(QString& loginKey) {
  platform::Host& host = platform::CurrentHost();
  const CommandLineFields fields = ParseCommandLine(host.CommandLine());
  if (fields.empty) {
    host.MsgBox(QStringLiteral("本游戏需从游戏大厅中启动！"), platform::vbOKOnly, kWarning);
    return false;
  }
  loginKey = fields.loginKey;
  // The room caption is applied only when field 5 was read. Its font size comes from
  // LocationFontSize, starting from the label's current point size.
  if (fields.fieldsTaken >= 5) {
    auto& location = MainForm->Location;
    location.SetCaption(fields.location);
    location.SetFontSize(LocationFontSize(fields.location, location.font().pointSizeF(), g_fScaleX));
  }
  return true;
}

// Mode 0 connects directly and starts TimerBong, with the login queued and its tick count at zero.
// Mode 5 goes through the proxy with nothing queued. Any other mode opens no connection.
void Connect() {
  auto& form = *MainForm;
  if (g_nConnectMode == 0) {
    form.Winsock1->Connect(g_tServerEndpoint.host, g_tServerEndpoint.port);
    form.TimerBong.SetEnabled(true);
    g_vLoginQueued = true;
    g_vLoginTicks = 0;
  } else if (g_nConnectMode == 5) {
    g_vLoginQueued = false;
    ConnectViaProxy();
  }
}

void RunStartUp() {
  platform::Host& host = platform::CurrentHost();
  auto& form = *MainForm;
  ResetNetRings();
  // A second running copy shows a warning and ends with the failed status.
  if (host.PrevInstance()) {
    host.MsgBox(QStringLiteral("鹤汀纸牌社已经运行！"), platform::vbOKOnly, kWarning);
    table_window::RestoreLobbyWindow();  // the title is not known yet: nothing
    platform::EndProgram(platform::ExitStatus::Failed);
  }
  g_bFastTurn = false;
  g_nCountdownReset = 1;
  g_bBossKeyHidden = false;
  g_bResultPending = false;
  g_bSeatChangeRequested = false;
  form.WebBrowser2.SetVisible(false);
  g_bFrameButtonsNormal = true;
  table_window::SizeTableWindow();
  table_window::ChooseDisplayScales();
  StartingValues();
  StartSound();
  g_nSilenceTicks = 0;
  g_bTableReset = false;
  g_nChatBlinkCount = 0;
  g_nSeatedCount = 0;
  g_bHandDealt = false;
  table_window::BuildImageTables();
  table_window::LayoutTableControls();
  ResetSeatChangeBanner();

  QString loginKey;
  // An empty command line has already shown its warning; the program then ends with the failed
  // status.
  if (!ReadCommandLine(loginKey)) platform::EndProgram(platform::ExitStatus::Failed);
  table_window::SetSystemMessageLine(1, QStringLiteral("正在连接服务器..."));
  // TimerBong stays off until Connect enables it for a direct connection.
  form.TimerBong.SetEnabled(false);
  g_bGameDataMode = true;
  // A hosted run takes field 13 as the window caption, and its turn clock runs the short countdown
  // from the start.
  if (g_bHostedMode) {
    form.SetCaption(g_sHostedCaption);
    g_nCountdownReset = 1;
    g_bFastTurn = true;
  } else {
    g_sLobbyTitle = kDefaultLobbyTitle;
  }
  BuildLoginFrame(g_atSeatHand[0].account, loginKey);
  loginKey.fill(QLatin1Char(' '));  // the key lives on only in the frame
  Connect();
  table_window::RestoreLobbyWindow();
  form.Show();
  table_window::LayoutCardAndInfoControls();
  g_atSeatHand[0].seatBit = 0;
  g_bReconnected = false;
  InstallMainWndProc();
}

}  // namespace

// Each window is created only while its pointer is null, so a second call adds none;
// InstallHandlers runs on every call.
void CreateWindows() {
  if (!MainForm) new table_window::MainFormWindow;
  settlement::CreateRecordWindows();
  chat::CreateTalkWindow();
  if (!frmExit) frmExit = new ExitDialog;
  if (!frmOtherExit) frmOtherExit = new NoticeDialog;
  if (!frmReconnect) new ReconnectWindow;
  InstallHandlers();
}

void InstallHandlers() {
  auto& form = *MainForm;
  form.TimerBong.SetInterval(table_window::kTimerBongIntervalMs);
  form.TimerBong.OnTimer = TimerBong_Timer;
  form.TimerKeepAlive.OnTimer = TimerKeepAlive_Timer;
  form.Winsock1->Connected = Winsock1_Connect;
  form.Winsock1->DataArrival = Winsock1_DataArrival;
  form.Winsock1->Closed = Winsock1_Close;
  form.Winsock1->Error = Winsock1_Error;
  form.Unload = Form_Unload;
  chat::InstallChatHandlers();
  form.neighbours.HideVosSet = settings::HideVosSet;
  leaveHooks.SendLeaveTable = SendLeaveTable;
  leaveHooks.DisconnectAndReset = DisconnectAndReset;
  leaveHooks.ClearLeftTable = ClearLeftTable;
  leaveHooks.ReturnToLobby = ReturnToLobby;
  turn::InstallTurnHandlers();
  items::InstallItemHandlers();
  turn::turnHooks.TearDownTable = TearDownTable;
  dispatch::g_dispatchHooks.StopReconnectTimers = StopReconnectDriver;
  table_view::InstallTableViewHandlers();
  // Clears the sun-score caption of every seat on the Hero window.
  table_view::g_tableViewHooks.ClearSunScores = [] {
    for (int seat = 0; seat < kSeatCount; ++seat) settlement::Hero->sunScore[seat].SetCaption(QString());
  };
}

void Form_Load() {
  try {
    // Any std::exception thrown during start-up goes to EndOnFailure with its text.
    RunStartUp();
  } catch (const std::exception& e) {
    EndOnFailure(e.what());
  }
}

void Form_Unload() {
  // The lobby's window procedure is detached first, before sound, the item plug-in and the windows
  // are stopped.
  platform::CurrentLobbyLink().WindowProc = nullptr;
  if (g_bMusicOn) table_window::StopMidiMusic();
  if (g_bVoiceOn) table_window::StopSound();
  // The program closes: nothing waits for the settlement any more.
  items::ForgetResultFrames();
  // The item plug-in is shut down with argument 1, and only while g_nItemDllState is above 0;
  // TearDownTable uses 0.
  if (g_nItemDllState > 0) items::ShutdownProps(1);
  items::ReleaseItemObject();
  // Every top-level window except the table is closed. The table is then hidden, and the program
  // ends with the left status.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != MainForm) w->close();
  MainForm->hide();
  platform::EndProgram(platform::ExitStatus::Left);
}

bool Is_File_Exist(const QString& path, const QString& fileName) {
  const QFileInfo pattern(path);
  const QStringList found =
      QDir(pattern.path())
          .entryList({pattern.fileName()}, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
  return !found.isEmpty() && found.first() == fileName;
}

// The bytes of each arrival are appended to the receive ring in the order they arrive.
void Winsock1_DataArrival(int) { AppendReceivedBytes(MainForm->Winsock1->GetData()); }

// The socket is closed before the proxy handshake is told of the loss.
void Winsock1_Close() {
  MainForm->Winsock1->Close();
  ProxyConnectionLost();  // a close during the handshake is its failure
}

void Winsock1_Error(int, const QString&) { ProxyConnectionLost(); }

}  // namespace startup
