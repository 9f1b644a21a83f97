/*
 * Defines the one reading table and one hint table.
 */
#include "rules/reading_tables.h"

namespace rules {

ReadingTable g_readingTable;
HintTable g_hintTable;

}  // namespace rules
