#pragma once
// The host services given to the plug-in in place of a window handle: its own
// pictures shown over the table window (itemHooks.TableWindow), the window's
// geometry, and clicks on a shown picture reported back through PictureClick.
#include <QWidget>

#include "items/abi/itemclient.h"

namespace items {

// The services; valid for the whole run.
const itemclient_host* PluginServices();
// Hides and drops every picture the plug-in showed (its shutdown).
void DropPluginPictures();
// The picture shown under id, or null; for the tests.
QWidget* PluginPicture(int id);

}  // namespace items
