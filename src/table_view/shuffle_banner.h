#pragma once
// The seat-change banner: a picture, a cycling caption and a small web page.

namespace table_view {

// Shows the prepared banner in front and starts its captions from the first.
// The flag is the caller's: the two ready paths clear g_bShufflePending.
void StartShuffleBanner();
// Takes the banner down and forgets that one was prepared.
void HideShuffleBanner();

}  // namespace table_view
