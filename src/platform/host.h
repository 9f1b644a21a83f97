#pragma once
// What the client took from its operating system besides windows: message
// boxes, ending at once, the screen, the single running copy, the program
// folder and command line, clocks, processing pending events, sleeping, random
// numbers and opening a web page. QtHost serves the real program; tests
// install a double whose clock they move.
#include <QDateTime>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

namespace platform {

// Buttons and icons of a message box, and its answers (the original values).
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbYesNo = 4,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// How the program ends: a lobby or a script tells a failure from a leave by
// the exit status alone (the client says nothing on the way out).
enum class ExitStatus : int { Left = 0, Failed = 1 };

class Host {
 public:
  virtual ~Host() = default;

  // A modal message box; returns the answer (vbOK, vbYes, ...).
  virtual int MsgBox(const QString& prompt, int style, const QString& title) = 0;
  // Ends the program at once with status: no window's unload handling runs.
  // The lobby link is flushed first so posted messages reach the lobby.
  // Callers use platform::EndProgram, which the compiler knows never returns.
  [[noreturn]] virtual void EndProgram(ExitStatus status) = 0;

  virtual QSize ScreenSize() const = 0;  // pixels
  virtual int ColorDepth() const = 0;    // bits per pixel
  // Whether another copy of the client runs for this user; when none does,
  // this copy becomes the one (the check holds the lock for the whole run).
  virtual bool PrevInstance() = 0;
  virtual QString ProgramFolder() const = 0;  // no trailing "/"
  // The lobby's whole "$"-terminated command line.
  virtual QString CommandLine() const = 0;

  virtual uint32_t TickCount() = 0;          // ms, wraps after 2^32
  virtual float SecondsSinceMidnight() = 0;  // the original's Timer function
  virtual QDateTime Now() = 0;               // local date and time

  // Processes pending events once: timers, socket events, user input and
  // lobby messages may run inside.
  virtual void DoEvents() = 0;
  // Blocks the thread; no event is handled meanwhile.
  virtual void Sleep(int ms) = 0;

  virtual float Rnd() = 0;       // [0, 1)
  virtual void Randomize() = 0;  // reseed from the clock

  virtual bool OpenUrl(const QString& url) = 0;

  // Run by EndProgram before the process ends (the lobby link's flush).
  void OnEndProgram(std::function<void()> flush) { m_beforeEnd = std::move(flush); }

 protected:
  void RunBeforeEnd() {
    if (m_beforeEnd) m_beforeEnd();
  }

 private:
  std::function<void()> m_beforeEnd;
};

// The host of this process. Install one before any procedure runs.
Host& CurrentHost();
void SetHost(Host* host);

// Ends the program through the current host; never returns.
[[noreturn]] void EndProgram(ExitStatus status);

}  // namespace platform
