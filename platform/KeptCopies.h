#pragma once

// Copies of a file kept beside it or elsewhere: new files of the user's own, made whole and
// flushed, never in place of anything already there, and open to no one the file is not.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Who may read a copy: its permission bits, and the group it is to have. A copy beside a file
// has the file's group, since one with the user's group would open the file's bytes to that
// group; a copy that may not have it is not kept. No group: the one a new file gets, for a
// folder of the user's alone.
struct CopyAccess {
    mode_t mode = 0;
    std::optional<gid_t> group;
};

// Keeps a copy of the file at `path` beside it, named `path` + `suffix`, or where that name is
// taken `path` + `suffix` + ".2", ".3" ... ".99", with the file's permission bits and group.
// Nothing found under a name is ever replaced, and only a plain file of the user's own with
// no other name, as open as the copy is to be and holding the same bytes, is taken for the
// copy. The copy is written whole and flushed to disk before it gets its name. Its name, or ""
// when no copy could be kept (nothing is then left behind).
std::string KeepCopyBeside(const std::string& path, const std::string& suffix);

// Keeps `bytes` as KeepCopyBeside keeps a file's: under `name`, or the first of `name` + ".2"
// ... ".99" that is free or already holds them, open as `access` tells.
std::string KeepBytesAs(const std::string& name, std::span<const std::uint8_t> bytes,
                        const CopyAccess& access);

// The most names KeepBytesAs tries, and the name it tries as the `number`th (1 to kCopyNames).
inline constexpr int kCopyNames = 99;
std::string NumberedName(const std::string& name, int number);

}  // namespace platform
