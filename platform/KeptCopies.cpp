#include "platform/KeptCopies.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/FileSteps.h"
#include "platform/Files.h"

namespace platform {
namespace {

bool Exists(const std::string& name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

// True when `info` is of a copy the user could have kept as `access` tells: the user's own
// plain file with no other name, no more open than the copy is to be. Anyone else's file
// could change or go before the copy is needed.
bool KeptAs(const struct stat& info, const CopyAccess& access) {
    return files::IsOwnPlainFile(info) && (info.st_mode & 0777 & ~access.mode) == 0 &&
           (!access.group || info.st_gid == *access.group);
}

// True when `name` is a copy kept as `access` tells holding exactly `bytes`.
bool Holds(const std::string& name, std::span<const std::uint8_t> bytes, const CopyAccess& access) {
    struct stat named {};
    // Only a plain file is opened: opening a device or a FIFO may do more than read.
    if (::lstat(name.c_str(), &named) != 0 || !KeptAs(named, access)) return false;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat held {};
    std::vector<std::uint8_t> heldBytes;
    const bool holds = ::fstat(fd, &held) == 0 && KeptAs(held, access) &&
                       static_cast<std::uint64_t>(held.st_size) == bytes.size() &&
                       files::ReadToEnd(fd, bytes.size(), heldBytes) &&
                       std::ranges::equal(heldBytes, bytes);
    ::close(fd);
    return holds;
}

}  // namespace

std::string NumberedName(const std::string& name, int number) {
    return number == 1 ? name : name + "." + std::to_string(number);
}

std::string KeepBytesAs(const std::string& name, std::span<const std::uint8_t> bytes,
                        const CopyAccess& access) {
    for (int number = 1; number <= kCopyNames; ++number) {
        const std::string numbered = NumberedName(name, number);
        if (!Exists(numbered)) {
            if (files::CreateNewFile(numbered, bytes, access.mode, access.group)) return numbered;
            // Made meanwhile by someone else: the next name. Otherwise none can be made here.
            if (!Exists(numbered)) return "";
        }
        if (Holds(numbered, bytes, access)) return numbered;
    }
    return "";
}

std::string KeepCopyBeside(const std::string& path, const std::string& suffix) {
    struct stat info {};
    std::vector<std::uint8_t> bytes;
    if (::stat(path.c_str(), &info) != 0 || !ReadWholeFile(path, bytes)) return "";
    return KeepBytesAs(path + suffix, bytes, {info.st_mode & 0777, info.st_gid});
}

}  // namespace platform
