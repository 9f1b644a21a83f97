#include "settings/dialect_list.h"

namespace settings {

void MarkChosenDialect(int) {}

}  // namespace settings
