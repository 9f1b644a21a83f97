#pragma once
// SIGTERM (an ended session, `kill`) closes the window as its close button
// does, so the lobby then goes away the same way as when closed by hand.
class QWidget;

// Call once, with the window that outlives the event loop.
void CloseOnTerminate(QWidget& window);
