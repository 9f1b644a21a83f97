/*
 * Adds a line to the two-line system message area, filling it from the top down.
 */
#include "chat/system_message.h"

#include "table_window/main_form.h"
#include "table_window/shared_utilities.h"

namespace chat {

void AddSystemMessageLine(const QString& line) {
  using table_window::SetSystemMessageLine;
  const auto& upper = table_window::MainForm->Sysmsg[0];
  const auto& lower = table_window::MainForm->Sysmsg[1];
  // When both lines are full, the lower line moves up and the new line takes its place, so the old
  // upper line is dropped.
  if (lower.ListCount() > 0) {
    SetSystemMessageLine(0, lower.List(0));
    SetSystemMessageLine(1, line);
  } else if (upper.ListCount() > 0) {
    SetSystemMessageLine(1, line);
  } else {
    SetSystemMessageLine(0, line);
  }
}

}  // namespace chat
