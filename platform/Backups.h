#pragma once

// What a save in place keeps of a file's old bytes until its new ones are on disk: a backup
// named after the file with kBackupSuffix, beside it or, where its folder cannot hold one, in
// a folder of the user's own. A save that could not put the old bytes back leaves it there
// for the user; the next whole save of the file removes it. A backup is a new file of the
// user's own, as open as the file and no more (platform/KeptCopies.h); only such a file is
// ever taken for one.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/KeptCopies.h"

namespace platform {

// Added to a file's name for its backup ("plan.ocn.poprzedni"); where that name is taken,
// ".2", ".3" ... follow it, as for every copy kept (platform/KeptCopies.h).
inline constexpr char kBackupSuffix[] = ".poprzedni";

// The backups of the file a save to `path` writes, beside it or in the user's own folder, in
// the order of their numbers: plain files of the user's own with no other name. Empty when
// there are none.
std::vector<std::string> BackupsOf(const std::string& path);

// The user's own folder for the backups a file's folder cannot hold: "quirvale" in
// $XDG_STATE_HOME, or in ~/.local/state where that is not set, made (mode 0700) when `make`
// is set. "" when it is missing or is not a folder of the user's alone. A backup there is
// named after the file's whole path, written as a web address writes it, each "%" as "%25"
// and each "/" as "%2F" ("%2Fhome%2Fania%2Fplan.ocn.poprzedni"): a name of each path's own,
// which reads back to the path. A backup named as earlier versions named it, each "/" a "%",
// is still the file's where no other file's path reads so.
std::string OwnBackupFolder(bool make);

// Keeps `bytes`, the old content of the file at `target` (a path as ResolveForWriting gives
// it) as its backup: made new, whole and flushed, beside the file with the file's permission
// bits and group as `access` gives them or, where that cannot be, in OwnBackupFolder. Its
// name, or "" when none could be kept.
std::string KeepBackup(const std::string& target, std::span<const std::uint8_t> bytes,
                       const CopyAccess& access);

// Removes the backups of the file at `target`: once a whole save has put the new bytes on
// disk they hold nothing needed.
void RemoveBackups(const std::string& target);

}  // namespace platform
