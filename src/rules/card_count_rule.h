#pragma once
// How many cards each combination type takes: the rule every reading of the
// classifier must meet (the fuzz target and the property tests check it).

namespace rules {

constexpr bool MeetsCardCountRule(int type, int n) {
  switch (type) {
    case 1: return n == 1;
    case 2: return n == 2;
    case 3: return n >= 5 && n <= 12;
    case 4: return n >= 6 && n % 2 == 0;
    case 5: return n % 3 == 0;
    case 6: return n % 4 == 0;
    case 7: return n % 5 == 0;
    case 8: return n == 5;
    case 9:
    case 10: return n == 6;
    case 11: return n == 8;
    case 12:
    case 13: return n == 4;
    default: return false;
  }
}

}  // namespace rules
