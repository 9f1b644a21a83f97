/*
 * Bodies of the item plug-in calls: each does nothing, ItemObjectExists and InitProps return
 * false, and SetUserinfo returns true.
 */
#include "dispatch/item_calls.h"

namespace dispatch {

bool ItemObjectExists() { return false; }
bool InitProps() { return false; }
void ShutdownProps(int16_t) {}
void HideProps() {}
void ClearUser(int16_t) {}
void InitShowEnd() {}
bool SetUserinfo(const QString&, const QString&, uint8_t, int16_t, bool, uint8_t, const QString&,
                 const QString&) {
  return true;
}

}  // namespace dispatch
