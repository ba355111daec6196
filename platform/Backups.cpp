#include "platform/Backups.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/FileSteps.h"
#include "platform/LinkRule.h"

namespace platform {
namespace {

constexpr char kProgramFolder[] = "/quirvale";

// A file's whole path as the name of its backup in the user's own folder: "%" and "/" written
// as a web address writes them, so that no two paths share a name.
std::string EscapedPath(const std::string& path) {
    std::string name;
    for (const char c : path) {
        if (c == '%')
            name += "%25";
        else if (c == '/')
            name += "%2F";
        else
            name += c;
    }
    return name;
}

// The path an escaped name reads back as; nothing for a name no absolute path gives.
std::optional<std::string> UnescapedPath(std::string_view name) {
    std::string path;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '%') {
            path += name[i];
        } else if (name.substr(i, 3) == "%25" || name.substr(i, 3) == "%2F") {
            path += name[i + 2] == '5' ? '%' : '/';
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (path.empty() || path.front() != '/') return std::nullopt;
    return path;
}

// The name earlier versions gave a backup in the user's own folder: each "/" a "%", "%" as it
// is, so that "/w/a/b.ocn" and "/w/a%b.ocn" had the same.
std::string SlashesAsPercent(std::string path) {
    for (char& c : path)
        if (c == '/') c = '%';
    return path;
}

// The last part of a path, after its last "/".
std::string_view LastPart(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// What `path` names, seen as a save sees a resolved path: no link followed, and no part empty,
// "." or "..".
std::optional<mode_t> TypeAt(const std::string& path) {
    const std::string_view last = LastPart(path);
    struct stat info {};
    if (last.empty() || last == "." || last == ".." || ::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info.st_mode & S_IFMT;
}

// True when a file other than `target` lies at a path that `name` from `from` on stands for,
// after `path`, read as a name from earlier versions: each "%" a "/" or a "%". A "/" is read
// only after a folder, so that the reading branches only where folders do.
bool AnotherFileReadAs(const std::string& name, std::size_t from, const std::string& path,
                       const std::string& target) {
    const std::size_t mark = name.find('%', from);
    const std::string read = path + name.substr(from, mark - from);
    if (mark == std::string::npos) return read != target && TypeAt(read) == S_IFREG;
    if ((read.empty() || TypeAt(read) == S_IFDIR) &&
        AnotherFileReadAs(name, mark + 1, read + "/", target))
        return true;
    // Every path begins with "/".
    return !read.empty() && AnotherFileReadAs(name, mark + 1, read + "%", target);
}

// True when a backup named `name` in the user's own folder may be another file's than
// `target`'s: read back as an escaped path, or as a name from earlier versions, `name` names a
// file other than `target`.
bool NamesAnotherFile(const std::string& name, const std::string& target) {
    const std::optional<std::string> escaped = UnescapedPath(name);
    if (escaped && *escaped != target && TypeAt(*escaped) == S_IFREG) return true;
    return AnotherFileReadAs(name, 0, "", target);
}

bool Exists(const std::string& name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

// The first names of the backups of `target`: beside it, and in the user's own folder under
// its escaped path and under its name from earlier versions where they are no other file's.
std::vector<std::string> FirstNames(const std::string& target) {
    std::vector<std::string> names = {target + kBackupSuffix};
    const std::string own = OwnBackupFolder(/*make=*/false);
    if (own.empty()) return names;
    for (const std::string& name : {EscapedPath(target), SlashesAsPercent(target)}) {
        const std::string first = own + "/" + name + kBackupSuffix;
        if (Exists(first) && !NamesAnotherFile(name, target)) names.push_back(first);
    }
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
    return own.empty() ? ""
                       : KeepBytesAs(own + "/" + EscapedPath(target) + kBackupSuffix, bytes,
                                     {access.mode, std::nullopt});
}

void RemoveBackups(const std::string& target) {
    for (const std::string& backup : OwnBackups(target)) ::unlink(backup.c_str());
}

}  // namespace platform
