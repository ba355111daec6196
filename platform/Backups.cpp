#include "platform/Backups.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/FileSteps.h"
#include "platform/LinkRule.h"

namespace platform {
namespace {

constexpr char kProgramFolder[] = "/quirvale";

// The name of a backup in the user's own folder: the file's whole path, each "/" a "%", as
// editors name what they keep of a file in one folder of their own.
std::string NameInOwnFolder(const std::string& folder, const std::string& target) {
    std::string name = target;
    std::ranges::replace(name, '/', '%');
    return folder + "/" + name + kBackupSuffix;
}

// The first names a backup of `target` can have, beside it and in the user's own folder.
std::vector<std::string> FirstNames(const std::string& target) {
    std::vector<std::string> names = {target + kBackupSuffix};
    const std::string own = OwnBackupFolder(/*make=*/false);
    if (!own.empty()) names.push_back(NameInOwnFolder(own, target));
    return names;
}

// The backups of `target`: the user's own plain files with one name under its backups' names,
// up to the first free number, as backups are numbered from the first free name on.
std::vector<std::string> OwnBackups(const std::string& target) {
    std::vector<std::string> backups;
    for (const std::string& first : FirstNames(target)) {
        for (int number = 1; number <= kCopyNames; ++number) {
            const std::string name = NumberedName(first, number);
            struct stat info {};
            if (::lstat(name.c_str(), &info) != 0) break;
            if (files::IsOwnPlainFile(info)) backups.push_back(name);
        }
    }
    return backups;
}

// Makes each missing folder of `folder` (an absolute path), the user's alone.
void MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
}

}  // namespace

std::vector<std::string> BackupsOf(const std::string& path) {
    const std::optional<std::string> target = ResolveForWriting(path);
    return target ? OwnBackups(*target) : std::vector<std::string>{};
}

std::string OwnBackupFolder(bool make) {
    std::string folder;
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // The standard's rule: a folder given by a relative path is to be ignored.
    if (state != nullptr && state[0] == '/')
        folder = std::string(state) + kProgramFolder;
    else if (home != nullptr && home[0] == '/')
        folder = std::string(home) + "/.local/state" + kProgramFolder;
    else
        return "";
    if (make) MakeFolders(folder);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 0077) != 0)
        return "";
    return folder;
}

std::string KeepBackup(const std::string& target, std::span<const std::uint8_t> bytes,
                       const CopyAccess& access) {
    const std::string beside = KeepBytesAs(target + kBackupSuffix, bytes, access);
    if (!beside.empty()) return beside;
    const std::string own = OwnBackupFolder(/*make=*/true);
    // The folder is the user's alone: the file's group has no say there.
    return own.empty()
               ? ""
               : KeepBytesAs(NameInOwnFolder(own, target), bytes, {access.mode, std::nullopt});
}

void RemoveBackups(const std::string& target) {
    for (const std::string& backup : OwnBackups(target)) ::unlink(backup.c_str());
}

}  // namespace platform
