#include "turn/action_bar.h"

#include "services/exit_dialog.h"

namespace turn {

using namespace services;

namespace {
constexpr int kExitButton = 8;
}

void AnNiu_Click(int index) {
  if (index == kExitButton) ShowExitDialog();
}

}  // namespace turn
