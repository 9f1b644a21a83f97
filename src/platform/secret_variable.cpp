#include "platform/secret_variable.h"

#include <unistd.h>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The start environment's strings, noted before main() runs: a later setenv
// may move the C library's list elsewhere, and unsetenv drops entries from
// it, but these strings stay where they are.
std::vector<char*> NoteStartEnvironment() {
  std::vector<char*> strings;
  for (char** entry = environ; entry && *entry; ++entry) strings.push_back(*entry);
  return strings;
}
const std::vector<char*> g_startEnvironment = NoteStartEnvironment();

void WipeStartValues(const char* name) {
  const size_t nameLength = std::strlen(name);
  for (char* entry : g_startEnvironment) {
    if (std::strncmp(entry, name, nameLength) != 0 || entry[nameLength] != '=') continue;
    char* value = entry + nameLength + 1;
    // volatile: the bytes are never read again, which must not let the
    // compiler drop the writes.
    for (volatile char* c = value; *c; ++c) *c = '\0';
  }
}

}  // namespace

std::optional<QString> TakeSecretVariable(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  const QString value = qEnvironmentVariable(name);
  WipeStartValues(name);
  qunsetenv(name);
  return value;
}

}  // namespace platform
