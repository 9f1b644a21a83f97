#pragma once
// The web engine lives in a library of its own, libtcwebpane.so in the
// program folder, loaded the first time a pane is to show a page: a table
// that never gets an advertisement address never loads the web engine nor
// starts its helper processes. The library exports one C function that makes
// a pane; it is built with the client, so the pane's C++ interface is shared.
#include <QString>
#include <memory>

#include "platform/web_pane.h"

namespace platform {

// The library's export and the version of the interface both sides speak.
inline constexpr char kWebPaneEntryName[] = "tcwebpane_create";
inline constexpr int kWebPaneAbiVersion = 1;
// Returns a new pane the caller owns, or null when it speaks another version.
using WebPaneEntry = WebPane* (*)(int abiVersion);

// The path the client loads the library from: libtcwebpane.so in the program folder.
QString WebPaneLibraryPath();

// A new pane from the library at WebPaneLibraryPath(). The library is loaded
// on the first call and stays loaded. Null when it is missing or unusable;
// that is logged once a path, and the caller goes on without a page.
std::unique_ptr<WebPane> MakeLibraryWebPane();

}  // namespace platform
