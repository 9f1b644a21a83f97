/*
 * Loads a library by exact path, and only after CheckElfFile finds the whole file. The object
 * keeps the handle, the check's result and the last error. Resolve and LoadedFile read the handle,
 * and Unload drops it so that a later Load can open the file again.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>
#include <link.h>

#include <QFile>

namespace platform {

bool SharedLibrary::Load(Binding binding) {
  // A repeated Load returns true without checking the file again.
  if (m_handle != nullptr) return true;
  const QByteArray path = QFile::encodeName(m_path);
  m_check = CheckElfFile(path.constData());
  if (m_check != ElfFileCheck::Whole) {
    m_error = QStringLiteral("%1 is no library: %2").arg(m_path, QLatin1String(ElfFileCheckName(m_check)));
    return false;
  }
  // A path with a "/" is opened as it stands; no search path applies.
  const QByteArray exact = path.contains('/') ? path : "./" + path;
  // RTLD_LOCAL keeps the library's symbols from resolving those of libraries loaded later.
  m_handle = ::dlopen(exact.constData(), (binding == Binding::Now ? RTLD_NOW : RTLD_LAZY) | RTLD_LOCAL);
  if (m_handle == nullptr) {
    m_error = QString::fromLocal8Bit(::dlerror());
    return false;
  }
  m_error.clear();
  return true;
}

void* SharedLibrary::Resolve(const char* symbol) const {
  return m_handle != nullptr ? ::dlsym(m_handle, symbol) : nullptr;
}

void SharedLibrary::Unload() {
  if (m_handle != nullptr) ::dlclose(m_handle);
  m_handle = nullptr;
}

QString SharedLibrary::LoadedFile() const {
  link_map* map = nullptr;
  if (m_handle == nullptr || ::dlinfo(m_handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return {};
  return QFile::decodeName(map->l_name);
}

}  // namespace platform
