#pragma once
// Replacing a file's contents in one step, through a temporary file beside it.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Replaces the file's contents with bytes: a temporary file in the same
// folder, flushed to the disk, renamed over the file (a symbolic link stays
// and the file it points to gets the bytes). Either the old or the new
// contents survive a crash; a failure leaves the old file untouched. The
// new file gets keepMode's permission bits, or those a new file gets. False
// when the folder takes no new file or a write, flush or rename failed.
// Temporary files of earlier writers are removed on the way, as by
// RemoveLeftoverTemporaries.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         std::optional<mode_t> keepMode);

// Removes the temporary files that writers killed before their rename left
// beside the file (".<name>.tmp-<pid>-<ticks>-<counter>"). Only the pid in
// the name tells whose a file is, so one is removed only when no process of
// that pid runs: the file of a live writer (another copy of the client
// writing at the same time) always stays. A leftover whose pid the system
// has since given to another process stays until that one ends too.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

}  // namespace platform
