#pragma once
// The item driver's intervals and counts.

namespace items {

constexpr int kBoxCount = 15;           // boxes 0..14
constexpr int kBoxesPerRow = 5;         // row r holds boxes 5r..5r + 4
constexpr int kFlightSteps = 5;         // moves of one flight
constexpr int kFlightStepWaitMs = 37;   // between two moves [ms]
constexpr int kBoxTicksPerSecond = 20;  // pump ticks of 50 ms
constexpr int kBoxCountdownStart = 5;   // the box countdown [s]
constexpr int kOthersOpenAt = 2;        // other seats' boxes open when the countdown reaches it [s]
constexpr int kLabelCharWidthPx = 14;   // one display column of the item label [px]
constexpr int kBoxPromptHeightPx = 50;  // the label while the boxes wait [px]

}  // namespace items
