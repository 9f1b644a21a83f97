#pragma once
// The user's runtime folder: the lobby link's socket and the single-instance
// lock live there, so it must be this user's alone (in a folder others can
// write to, another user could take the lock or pose as the lobby).
//   1. $XDG_RUNTIME_DIR, when it is a real folder (not a symbolic link) of
//      this user's with mode 0700;
//   2. else "tableclient-<uid>" in the temporary folder, created with mode
//      0700 and checked the same way;
//   3. else there is none, and the program ends with a message.
// The client, the lobby stand-in and the tests' support all go by this rule.
#include <QString>

namespace platform {

// Why path is not a private folder of this user (a readable sentence naming
// it); empty when it is one: a real folder, owned by the effective user,
// with permission bits 0700.
QString PrivateFolderProblem(const QString& path);

// Creates path with mode 0700 unless it exists, then checks it as above.
// Returns the problem; empty when path is a private folder now.
QString MakePrivateFolder(const QString& path);

struct RuntimeFolderChoice {
  QString folder;   // empty when neither folder qualifies
  QString problem;  // why neither qualifies
};

// The rule above for a given $XDG_RUNTIME_DIR (empty when unset) and
// temporary folder; may create the fallback folder.
RuntimeFolderChoice ChooseRuntimeFolder(const QString& xdgRuntimeDir, const QString& tempFolder);

// This process's runtime folder, from $XDG_RUNTIME_DIR and the temporary
// folder. Without one the program ends: a message on stderr, exit status 1.
QString RuntimeFolder();

}  // namespace platform
