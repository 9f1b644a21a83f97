#pragma once
// The dialect list window and its labels, one per dialect.

namespace settings {

// Colours the label of the chosen dialect (0-based) red in the dialect list.
void MarkChosenDialect(int index);

}  // namespace settings
