/*
 * Loads the item plug-in's shared library and fetches its function table through the entry symbol.
 * Library and table are kept in g_library only when the table passes every check. LoadItemLibrary
 * is the way in: it reuses a library loaded from the same path, unloads one from another path, and
 * logs each outcome by name. Any failure unloads the new library before returning, so
 * ItemFunctions() is non-null only for a checked table.
 */
#include "items/abi/item_library.h"

#include <memory>

#include "items/abi/logging.h"
#include "platform/host.h"
#include "platform/shared_library.h"

namespace items {

namespace {

struct Library {
  std::unique_ptr<platform::SharedLibrary> library;
  const itemclient_functions* functions = nullptr;
};
Library g_library;

// All 21 members must be non-null before any wrapper may call through the table.
bool AllMembersSet(const itemclient_functions& f) {
  return f.create && f.release && f.Initdll && f.GetBaoInfo && f.CheckSendBuff && f.GetSendBuff &&
         f.GetScoreInfo && f.InitShowEnd && f.InitShowNext && f.ShowGif && f.Rec_MSG && f.SetUserinfo &&
         f.ClearUser && f.rec_state && f.setbankstate && f.SetKeyDown && f.FixBuffPos && f.UpdataMyProp &&
         f.InitExit && f.ShowVkVideo && f.PictureClick;
}

// The version is checked before the size, so a short table of another version reports
// WrongVersion. A table larger than the client's passes.
LoadResult CheckTable(const itemclient_functions* table) {
  if (table == nullptr) return LoadResult::NoTable;
  if (table->abi_version != ITEMCLIENT_ABI_VERSION) return LoadResult::WrongVersion;
  if (table->size < sizeof(itemclient_functions)) return LoadResult::ShortTable;
  if (!AllMembersSet(*table)) return LoadResult::MissingMember;
  return LoadResult::Loaded;
}

LoadResult Load(const QString& path) {
  auto library = std::make_unique<platform::SharedLibrary>(path);
  // Every symbol bound now: a library that needs what is not there fails
  // here instead of in the middle of a call.
  if (!library->Load(platform::SharedLibrary::Binding::Now)) {
    // FileCheck sorts out why loading failed; a missing file returns without the warning, and the
    // caller logs it at info level.
    const platform::ElfFileCheck check = library->FileCheck();
    if (check == platform::ElfFileCheck::Missing) return LoadResult::Missing;
    qCWarning(lcItemAbi, "item plug-in library not loaded: %s", qUtf8Printable(library->ErrorString()));
    // A library of another machine fails as the system's loader would fail it.
    const bool whole =
        check == platform::ElfFileCheck::Whole || check == platform::ElfFileCheck::OtherMachine;
    return whole ? LoadResult::LoadFailed : LoadResult::NotWholeLibrary;
  }
  auto entry = reinterpret_cast<itemclient_entry_fn>(library->Resolve(ITEMCLIENT_ENTRY_NAME));
  if (entry == nullptr) {
    library->Unload();
    return LoadResult::NoEntry;
  }
  const itemclient_functions* table = nullptr;
  // Preset to EntryThrew, so an exception from the entry or from CheckTable leaves this result.
  LoadResult result = LoadResult::EntryThrew;
  try {
    table = entry(ITEMCLIENT_ABI_VERSION);
    result = CheckTable(table);
  } catch (...) {
    // A C++ plug-in's exception must not leave the entry; one that does makes
    // the library unusable.
  }
  if (result != LoadResult::Loaded) {
    library->Unload();
    return result;
  }
  // The library moves into g_library only once the table has passed, so a failed load never leaves
  // a partly set state.
  g_library.library = std::move(library);
  g_library.functions = table;
  return LoadResult::Loaded;
}

}  // namespace

const char* LoadResultName(LoadResult result) {
  switch (result) {
    case LoadResult::Loaded:
      return "loaded";
    case LoadResult::Missing:
      return "no library";
    case LoadResult::NotWholeLibrary:
      return "not a whole library";
    case LoadResult::LoadFailed:
      return "library failed to load";
    case LoadResult::NoEntry:
      return "no entry function";
    case LoadResult::NoTable:
      return "no table of functions";
    case LoadResult::EntryThrew:
      return "the entry function threw";
    case LoadResult::WrongVersion:
      return "another ABI version";
    case LoadResult::ShortTable:
      return "table too short";
    case LoadResult::MissingMember:
      return "a member missing";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

QString ItemLibraryPath() {
  return platform::CurrentHost().ProgramFolder() + QStringLiteral("/plugin/libitemclient.so");
}

LoadResult LoadItemLibrary(const QString& path) {
  if (g_library.functions != nullptr) {
    // A second load with the same path keeps the library without checking it again.
    if (g_library.library->FileName() == path) return LoadResult::Loaded;
    UnloadItemLibrary();
  }
  const LoadResult result = Load(path);
  if (result == LoadResult::Loaded)
    qCInfo(lcItemAbi, "item plug-in loaded from %s", qUtf8Printable(g_library.library->LoadedFile()));
  else
    qCInfo(lcItemAbi, "item plug-in %s: %s", qUtf8Printable(path), LoadResultName(result));
  return result;
}

const itemclient_functions* ItemFunctions() { return g_library.functions; }

void UnloadItemLibrary() {
  // The table pointer is cleared before the code it points into is unloaded.
  g_library.functions = nullptr;
  if (g_library.library) g_library.library->Unload();
  g_library.library.reset();
}

}  // namespace items
