#pragma once
// State of the table window itself: sound folders, the advertisement panes,
// the picture buttons and the window's resize handling. Written by the table
// window's own procedures unless a line says otherwise.
#include <QString>
#include <array>
#include <cstdint>

namespace shared {

// The element of the action bar AnNiu (and of g_abAnNiuLocked) that is the
// ready button: "start" before the first hand, "continue" after it.
constexpr int kReadyButton = 2;

struct TableWindowState {
  // Sound folders and files, set once at start-up by InitSoundPaths; each ends
  // in "/" where it is a folder. Element 1 is the background music, 6 the tick
  // of the turn clock's last seconds; the others stay empty.
  std::array<QString, 7> asMusicFiles;
  QString sVoiceDir;      // the game's voice and combination sounds
  QString sCardSoundDir;  // shared card-game sounds, quick-phrase voices of the default pack
  QString sCommonDir;     // base folder of the other voice packs
  QString sSoundPath;     // scratch: the path of the sound about to be played (any subsystem)

  // Advertisement panes: a pane that failed once stays hidden for the run.
  bool vAdvertError = false;      // WebBrowser1 failed to load a page
  bool bShuffleAdFailed = false;  // WebBrowser2 failed to load a page

  // Picture buttons.
  std::array<bool, 9>
      abAnNiuLocked{};               // element 2: the ready button ignores clicks (layout, deal, ready paths)
  bool bShowStartButton = false;     // the ready button shows its start pictures (with nHandCount < 1)
  int16_t nHandCount = 0;            // hands settled since start-up or leaving a table (settlement)
  bool bWord1Hover = false;          // quick-phrase button 1 shows its hover picture
  bool bWord2Hover = false;          // quick-phrase button 2
  bool bBankHover = false;           // the warehouse button shows GIF 601
  bool bFrameButtonsNormal = false;  // close and minimise show their normal pictures (start-up sets it)
  bool bVideoHover = false;          // the pointer is over a seat's video (item plug-in)
  int16_t nVideoSeat = 0;            // seat 1..3 whose video window shows; 0 none (item plug-in)

  // Cleared by the table layout, owned by their subsystems.
  QString sDialectIni;  // path of the per-user dialect file; set by the login

  // The dialect list (settings): its labels, the codes read at its load and
  // the page on show (labels first..last are the visible ones).
  int16_t nDialectCount = 0;              // dialects with a label [0-18]
  std::array<QString, 18> asDialectCode;  // code text of dialect k + 1; empty when the file has none
  int16_t nDialectFirst = 0;
  int16_t nDialectLast = -1;
  int16_t nItemSettling = 0;  // 1 while the hand's settlement is handed to the item plug-in

  // Boss key and turn clock state that showing the window again ends.
  bool bFastTurn = false;          // the turn clock runs its short countdown (boss key, hosted mode)
  bool bBossKeyHidden = false;     // the boss key hid the table
  bool bIdleAfterBossKey = false;  // no input since the boss key
  int16_t nCountdownReset = 0;     // seconds the turn clock starts from [s]
  int16_t nTimeoutCount = 0;       // own turns in a row that ran out (turn clock)
};
extern TableWindowState g_windowState;

inline std::array<QString, 7>& g_asMusicFiles = g_windowState.asMusicFiles;
inline QString& g_sVoiceDir = g_windowState.sVoiceDir;
inline QString& g_sCardSoundDir = g_windowState.sCardSoundDir;
inline QString& g_sCommonDir = g_windowState.sCommonDir;
inline QString& g_sSoundPath = g_windowState.sSoundPath;
inline bool& g_vAdvertError = g_windowState.vAdvertError;
inline bool& g_bShuffleAdFailed = g_windowState.bShuffleAdFailed;
inline std::array<bool, 9>& g_abAnNiuLocked = g_windowState.abAnNiuLocked;
inline bool& g_bShowStartButton = g_windowState.bShowStartButton;
inline int16_t& g_nHandCount = g_windowState.nHandCount;
inline bool& g_bWord1Hover = g_windowState.bWord1Hover;
inline bool& g_bWord2Hover = g_windowState.bWord2Hover;
inline bool& g_bBankHover = g_windowState.bBankHover;
inline bool& g_bFrameButtonsNormal = g_windowState.bFrameButtonsNormal;
inline bool& g_bVideoHover = g_windowState.bVideoHover;
inline int16_t& g_nVideoSeat = g_windowState.nVideoSeat;
inline QString& g_sDialectIni = g_windowState.sDialectIni;
inline int16_t& g_nDialectCount = g_windowState.nDialectCount;
inline std::array<QString, 18>& g_asDialectCode = g_windowState.asDialectCode;
inline int16_t& g_nDialectFirst = g_windowState.nDialectFirst;
inline int16_t& g_nDialectLast = g_windowState.nDialectLast;
inline int16_t& g_nItemSettling = g_windowState.nItemSettling;
inline bool& g_bFastTurn = g_windowState.bFastTurn;
inline bool& g_bBossKeyHidden = g_windowState.bBossKeyHidden;
inline bool& g_bIdleAfterBossKey = g_windowState.bIdleAfterBossKey;
inline int16_t& g_nCountdownReset = g_windowState.nCountdownReset;
inline int16_t& g_nTimeoutCount = g_windowState.nTimeoutCount;

}  // namespace shared
