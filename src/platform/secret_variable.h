#pragma once
// Environment variables that carry secrets (the lobby's command line holds the
// login key and the proxy password). Removing one with unsetenv changes only
// the C library's list; the strings the process started with stay in its
// memory, and /proc/<pid>/environ shows exactly those bytes.
#include <QString>
#include <optional>

namespace platform {

// The variable's value (nullopt when it is not set). Afterwards the variable
// is unset, and its value in the environment the process started with is
// overwritten with NUL bytes.
std::optional<QString> TakeSecretVariable(const char* name);

}  // namespace platform
