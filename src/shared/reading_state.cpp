/*
 * Defines the two tables once; static storage starts them zeroed.
 */
#include "shared/reading_state.h"

namespace shared {

ReadingTable g_readingTable;
HintTable g_hintTable;

}  // namespace shared
