#pragma once
// The result frames of a hand on the plug-in's road. While the plug-in is up
// the dispatcher gives each result frame here instead of to the settlement;
// they wait in order of arrival (at most four, one hand) until the plug-in
// has its prizes ready, and after a treasure-box phase until its last step.
// Every waiting frame then reaches the settlement once, in order, each
// followed by InitShowNext(false) while the plug-in is up.
#include "shared/message_frame.h"

namespace items {

// The dispatcher's hand-over of one result frame; sets the pending mark.
void KeepResultFrame(const shared::MessageFrame& frame);
// Hands every waiting frame to the settlement, in order. Frames that arrive
// during the settlement's pauses join the same round.
void DeliverResultFrames();
// Drops the waiting frames and the pending mark: the deal of the next hand
// and leaving the table.
void ForgetResultFrames();

// The pump's score-info step; false ends the item steps of this tick.
bool ScoreInfoStep();

}  // namespace items
