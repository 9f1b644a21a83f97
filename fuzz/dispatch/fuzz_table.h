#pragma once
// The table one dispatcher fuzz input runs on, as the client stands after its
// start-up: the windows and every handler and hook the start-up installs,
// laid out at full scale, over the test host (its clock, its end of the
// program), an in-memory lobby link whose lobby window exists and an
// in-memory game socket that is connected. The program folder holds the
// default INI files and, when asked for, the development item plug-in, which
// the first user information that allows items then starts.
//
// The table window and the record windows are built once a process and put
// back as built for every input (window_snapshot.h), the shared state with
// them; everything else (the other windows, hooks, item plug-in, rings,
// files the table wrote) is made afresh and taken down after the input. An
// input runs the same alone as after any other.
#include <QString>

#include "support/fake_lobby_link.h"
#include "support/test_host.h"

namespace dispatchfuzz {

// Once a process, before the first table: the headless QApplication, the
// pictures and the two program folders.
void StartQt();

class FuzzTable {
 public:
  explicit FuzzTable(bool itemPlugin);
  ~FuzzTable();
  FuzzTable(const FuzzTable&) = delete;
  FuzzTable& operator=(const FuzzTable&) = delete;

  testsupport::TestHost host;
  testsupport::FakeLobbyLink lobby;

 private:
  QString m_programFolder;
};

}  // namespace dispatchfuzz
