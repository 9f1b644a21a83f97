#pragma once
// The test host: message boxes recorded and answered from a queue, a chosen
// screen, a clock the test moves (each DoEvents moves it a little, runs the
// actions scripted for that time and fires the enabled platform::Timers whose
// interval has passed on it), seeded random numbers, and an end of the
// program that the test observes (EndProgram throws platform::ProgramEnded,
// which the platform's guards and the test catch).
#include <QDateTime>
#include <deque>
#include <functional>
#include <random>
#include <vector>

#include "platform/host.h"

namespace testsupport {

class TestHost : public platform::Host {
 public:
  // Installs itself as the current host; the destructor uninstalls it.
  TestHost();
  ~TestHost() override;

  struct MessageBox {
    QString prompt;
    int style;
    QString title;
  };
  std::vector<MessageBox> messageBoxes;
  std::deque<int> answers;  // the next answers; vbOK once empty
  int MsgBox(const QString& prompt, int style, const QString& title) override;

  bool ended = false;
  platform::ExitStatus endStatus = platform::ExitStatus::Left;
  [[noreturn]] void EndProgram(platform::ExitStatus status) override;

  QSize screen{1280, 1024};
  int depth = 32;
  bool prevInstance = false;
  QString programFolder = QStringLiteral("/nonexistent");
  QString commandLine;
  QSize ScreenSize() const override { return screen; }
  int ColorDepth() const override { return depth; }
  bool PrevInstance() override { return prevInstance; }
  QString ProgramFolder() const override { return programFolder; }
  QString CommandLine() const override { return commandLine; }

  // The clock. Starts at 10:00:00 on 2026-01-05 with the tick count at 1,000,000.
  uint32_t TickCount() override;
  float SecondsSinceMidnight() override;
  QDateTime Now() override;
  // Moves the clock ms forward, running the actions that fall due.
  void Advance(int ms);
  void SetTimeOfDay(int msSinceMidnight);
  void SetTickCount(uint32_t tick);
  uint64_t ElapsedMs() const { return m_elapsedMs; }

  // Each DoEvents moves the clock doEventsStepMs, runs due actions, fires the
  // due timers and, when processQtEvents is set, processes Qt's pending
  // events once. While a TestHost lives, every platform::Timer counts on its
  // clock (Qt never fires them), so the waits of a test run their timers.
  int doEventsStepMs = 1;
  bool processQtEvents = false;
  int doEventsCount = 0;
  void DoEvents() override;
  // Runs action inside the DoEvents (or Advance) that moves the clock ms
  // past now.
  void After(int ms, std::function<void()> action);

  std::vector<int> sleeps;  // every Sleep's length; the clock moves by it
  void Sleep(int ms) override;

  std::mt19937 random{12345};
  float Rnd() override;
  void Randomize() override {}

  std::vector<QString> openedUrls;
  bool OpenUrl(const QString& url) override;

 private:
  void RunDue();

  uint64_t m_elapsedMs = 0;
  uint32_t m_tickBase = 1000000;
  int m_dayStartMs = 10 * 3600 * 1000;
  QDate m_date{2026, 1, 5};
  struct Action {
    uint64_t atMs;
    std::function<void()> run;
  };
  std::vector<Action> m_actions;
};

}  // namespace testsupport
