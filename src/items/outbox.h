#pragma once
// The plug-in's outbox, drained on every pump tick: notices, label commands,
// frames for the server, private chat, keys and information cards.

namespace items {

// The pump's outbox step; false ends the item steps of this tick (the
// plug-in stopped while its items were fetched).
bool OutboxStep();
// Acts on the item last fetched into the outbox variables.
void ActOnOutboxItem();

}  // namespace items
