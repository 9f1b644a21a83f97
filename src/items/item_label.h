#pragma once
// The item label LbProp and the plug-in's notices: outbox kinds 0 and 1, the
// label's auto-hide on TimerProp, and the width measure the label's layouts
// use.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace items {

// Display width of text [columns]: 2 for a character that takes two bytes in
// GBK, 1 for any other; 0 for the empty text.
int16_t MeasureTextWidth(const QString& text);

// Outbox kind 0: the text goes to the chat history (wrapped at
// chat::kHistoryWrapColumns at either display scale) and, cut to 45
// characters, becomes the newest line of the system message area.
void ShowPropMessage(const QString& text);

// Outbox kind 1: the label shows text at layout (width, height, left, top
// [px]) in style (interval [ms], ticks, font size [pt], colour 0x00BBGGRR,
// alignment 0 left / 1 right / 2 centre); with a positive interval and tick
// count it hides itself after that many ticks.
void ShowPropLabel(const QString& text, const std::vector<int32_t>& layout,
                   const std::array<int32_t, 5>& style);

// Empties and hides the label.
void ClearPropLabel();

// TimerProp: a tick of the prize count-up while one runs, else of the
// label's auto-hide. The timer switches itself off on every tick and back on
// while it has more to do.
void TimerProp_Timer();

}  // namespace items
