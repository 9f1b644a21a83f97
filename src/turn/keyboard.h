#pragma once
// Keys on the table surface.
#include <cstdint>

namespace turn {

// A key pressed on the table surface Pic1: keyCode [virtual-key code], shift
// [the shift-state bits]. 112 (F1) is the boss key.
void Pic1_KeyDown(int16_t& keyCode, int16_t shift);

}  // namespace turn
