#include "chat/system_message.h"

#include "table_window/main_form.h"

namespace chat {

namespace {
void SetLine(platform::ListBox& list, const QString& line) {
  list.Clear();
  list.AddItem(line);
}
}  // namespace

void AddSystemMessageLine(const QString& line) {
  auto& upper = table_window::MainForm->Sysmsg[0];
  auto& lower = table_window::MainForm->Sysmsg[1];
  if (lower.ListCount() > 0) {
    SetLine(upper, lower.List(0));
    SetLine(lower, line);
  } else if (upper.ListCount() > 0) {
    SetLine(lower, line);
  } else {
    SetLine(upper, line);
  }
}

}  // namespace chat
