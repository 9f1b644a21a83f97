#pragma once
// The action bar AnNiu 0..8 under the table.

namespace turn {

// A click on action-bar button index [0-8]. 8, the exit button (also the
// frame's close button), opens the exit dialog.
void AnNiu_Click(int index);

}  // namespace turn
