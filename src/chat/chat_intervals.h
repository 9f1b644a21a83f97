#pragma once
// Timer intervals of the chat windows.

namespace chat {

// One fade step of a speech bubble [ms]: the pace of a window timer asked
// for less than its minimum period.
constexpr int kFadeStepMs = 15;

}  // namespace chat
