#pragma once
// Sizing the table window for the screen and choosing the display scales:
// steps of the start-up that the table window provides.

namespace table_window {

// On a screen above 768 rows the window is 11940 twips high with the painted
// frame, else the whole screen high without it; the same for the width with
// 15600 twips above 1024 columns. The table surface Pic1 fills the inside.
void SizeTableWindow();
// Reads the colour depth and chooses the display scales (1.0 from 1024 x 768
// up, else 0.78125) and the table picture of Pic1 for them.
void ChooseDisplayScales();

}  // namespace table_window
