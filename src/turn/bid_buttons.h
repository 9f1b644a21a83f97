#pragma once
// The bid buttons btnJiaofen 0..3: call, rob and kick take the offered bid,
// 3 declines.
#include <cstdint>

namespace turn {

// Answers the offered bid with button index [0-3] and closes the bid: the
// countdown stops and all four buttons leave play. Only once logged in.
void btnJiaofen_Click(int16_t index);

}  // namespace turn
