#pragma once
// The table window's procedure for the messages the lobby sends it.
#include <cstdint>

namespace startup {

// The table window's procedure for the lobby's messages; 0 for the four
// lobby messages, which are handled here; every other message is ignored
// (nothing else reaches the table window this way).
int32_t MainWndProc(uint32_t msg, int32_t wParam, int32_t lParam);
// Makes MainWndProc receive the lobby's messages (the last start-up step).
void InstallMainWndProc();

}  // namespace startup
