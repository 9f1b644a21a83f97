#include "turn/keyboard.h"

namespace turn {

void Pic1_KeyDown(int16_t&, int16_t) {}

}  // namespace turn
