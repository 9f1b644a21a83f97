#pragma once
// The host of the real program, on Qt.
#include <QLockFile>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <random>

#include "platform/host.h"

namespace platform {

class QtHost : public Host {
 public:
  QtHost();
  ~QtHost() override;

  int MsgBox(const QString& prompt, int style, const QString& title) override;
  [[noreturn]] void EndProgram(ExitStatus status) override;
  QSize ScreenSize() const override;
  int ColorDepth() const override;
  bool PrevInstance() override;
  QString ProgramFolder() const override;
  QString CommandLine() const override { return m_commandLine; }
  uint32_t TickCount() override;
  float SecondsSinceMidnight() override;
  QDateTime Now() override;
  void DoEvents() override;
  void Sleep(int ms) override;
  float Rnd() override;
  void Randomize() override;
  bool OpenUrl(const QString& url) override;

  // The window message boxes open in front of (the table window).
  void SetDialogOwner(QWidget* owner) { m_dialogOwner = owner; }

 private:
  QPointer<QWidget> m_dialogOwner;
  QString m_commandLine;
  std::unique_ptr<QLockFile> m_instanceLock;
  std::mt19937 m_random{1};
};

}  // namespace platform
