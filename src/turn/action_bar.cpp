#include "turn/action_bar.h"

#include "startup/exit_dialog.h"

namespace turn {

namespace {
constexpr int kExitButton = 8;
}

void AnNiu_Click(int index) {
  if (index == kExitButton) startup::ShowExitDialog();
}

}  // namespace turn
