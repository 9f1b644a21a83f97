#pragma once
// Choosing cards with the mouse: a left click raises or lowers an own card,
// a right click plays the raised cards, the card under the pointer lifts a
// little while the player waits for the turn, and a click on the table
// closes the popups.

namespace turn {

// Buttons of the mouse events.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// Picture index [element of cardImage0] clicked; x, y in twips.
void cardImage0_MouseDown(int index, int button, int shift, double x, double y);
void cardImage0_MouseMove(int index, int button, int shift, double x, double y);
void Pic1_MouseDown(int button, int shift, double x, double y);
void bombPlayer_MouseDown(int button, int shift, double x, double y);

}  // namespace turn
