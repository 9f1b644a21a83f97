#pragma once
// The classifier's run matching: every start rank at which the cards form
// `units` consecutive groups plus kickers, wild cards filling what is missing.
#include <cstdint>

#include "rules/reading_tables.h"

namespace rules {

// Appends one reading of `type` per matching start rank from 3 up to
// topRank - units + 1 [ranks 3-15] to `table`. Returns true when it recorded
// at least one, false when none matched or when it recorded the tenth reading
// (the table is then full). A reading places every card exactly once: natural
// cards outside ranks 3..15 make every start rank fail. `count` is the number
// of cards [1-21]; `kickerGroups` takes no part (the caller folds it into
// `units`). `counts` is the cards' histogram (CountCards) and is back to its
// entry contents on return.
bool MatchRunWithWilds(ReadingTable& table, int16_t type, int16_t count, int16_t groupSize,
                       int16_t kickerSize, int16_t kickerGroups, int16_t units, int16_t topRank,
                       shared::RankCounts& counts);

}  // namespace rules
