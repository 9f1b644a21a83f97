#pragma once
// The table layout for the display scale, run once at start-up. Positions
// are pixels of the table surface Pic1; a Left or Width constant of the full
// 1024 x 768 table is multiplied by g_fScaleX, a Top or Height by g_fScaleY,
// and the reduced scale replaces some constants by its own. Results are kept
// unrounded.

namespace table_window {

// Seats, portraits, labels, the action bar, the phrase buttons, the ready
// marks, the clock and the bubbles. After BuildImageTables.
void LayoutTableControls();
// Cards, play controls, bid buttons, the clock again, bottom cards,
// multiplier and stake displays, message lines, chat entry and the
// advertisement box. After LayoutTableControls.
void LayoutCardAndInfoControls();

}  // namespace table_window
