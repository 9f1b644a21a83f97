#include "items/abi/item_library.h"

#include <QFileInfo>
#include <QLibrary>
#include <memory>

#include "items/abi/logging.h"
#include "platform/host.h"

namespace items {

namespace {

struct Library {
  std::unique_ptr<QLibrary> library;
  QString path;  // as asked for; QLibrary may report another form of it
  const itemclient_functions* functions = nullptr;
};
Library g_library;

bool AllMembersSet(const itemclient_functions& f) {
  return f.create && f.release && f.Initdll && f.GetBaoInfo && f.CheckSendBuff && f.GetSendBuff &&
         f.GetScoreInfo && f.InitShowEnd && f.InitShowNext && f.ShowGif && f.Rec_MSG && f.SetUserinfo &&
         f.ClearUser && f.rec_state && f.setbankstate && f.SetKeyDown && f.FixBuffPos && f.UpdataMyProp &&
         f.InitExit && f.ShowVkVideo && f.PictureClick;
}

LoadResult CheckTable(const itemclient_functions* table) {
  if (table == nullptr) return LoadResult::NoTable;
  if (table->abi_version != ITEMCLIENT_ABI_VERSION) return LoadResult::WrongVersion;
  if (table->size < sizeof(itemclient_functions)) return LoadResult::ShortTable;
  if (!AllMembersSet(*table)) return LoadResult::MissingMember;
  return LoadResult::Loaded;
}

LoadResult Load(const QString& path) {
  if (!QFileInfo(path).isFile()) return LoadResult::Missing;
  auto library = std::make_unique<QLibrary>(path);
  // Resolve every symbol now: a library that needs what is not there fails
  // here instead of in the middle of a call.
  library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (!library->load()) {
    qCWarning(lcItemAbi) << "item plug-in library not loaded:" << library->errorString();
    return LoadResult::LoadFailed;
  }
  auto entry = reinterpret_cast<itemclient_entry_fn>(library->resolve(ITEMCLIENT_ENTRY_NAME));
  if (entry == nullptr) {
    library->unload();
    return LoadResult::NoEntry;
  }
  const itemclient_functions* table = nullptr;
  LoadResult result = LoadResult::EntryThrew;
  try {
    table = entry(ITEMCLIENT_ABI_VERSION);
    result = CheckTable(table);
  } catch (...) {
    // A C++ plug-in's exception must not leave the entry; one that does makes
    // the library unusable.
  }
  if (result != LoadResult::Loaded) {
    library->unload();
    return result;
  }
  g_library.library = std::move(library);
  g_library.path = path;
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
  return "?";
}

QString ItemLibraryPath() {
  return platform::CurrentHost().ProgramFolder() + QStringLiteral("/plugin/libitemclient.so");
}

LoadResult LoadItemLibrary(const QString& path) {
  if (g_library.functions != nullptr) {
    if (g_library.path == path) return LoadResult::Loaded;
    UnloadItemLibrary();
  }
  const LoadResult result = Load(path);
  qCInfo(lcItemAbi) << "item plug-in" << path << ":" << LoadResultName(result);
  return result;
}

const itemclient_functions* ItemFunctions() { return g_library.functions; }

void UnloadItemLibrary() {
  g_library.functions = nullptr;
  if (g_library.library) g_library.library->unload();
  g_library.library.reset();
  g_library.path.clear();
}

}  // namespace items
