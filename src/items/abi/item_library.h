#pragma once
// Loading the item plug-in's library and checking its table of functions.
#include <QString>

#include "items/abi/itemclient.h"

namespace items {

enum class LoadResult {
  Loaded,
  Missing,          // no file at the path
  NotWholeLibrary,  // a file cut short, a pipe, no ELF file (never handed to the system's loader)
  LoadFailed,       // another machine's, or the system's loader refused it (it needs what is not there)
  NoEntry,          // no itemclient_entry
  NoTable,          // the entry gave null
  EntryThrew,       // an exception left the entry
  WrongVersion,     // the table speaks another ABI version
  ShortTable,       // the table is smaller than the client's
  MissingMember,    // a member of the table is null
};
const char* LoadResultName(LoadResult result);

// The path the client loads the plug-in from: plugin/libitemclient.so in the program folder.
QString ItemLibraryPath();

// Loads the library at path once (a second call with the same path keeps the
// loaded one; another path unloads it first) and checks its table.
LoadResult LoadItemLibrary(const QString& path);
// The checked table of the loaded library; null when none is loaded.
const itemclient_functions* ItemFunctions();
// Unloads the library; the caller has released the object.
void UnloadItemLibrary();

}  // namespace items
