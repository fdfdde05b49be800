/*
 * Reads and writes real files, and guards the save folder with a lock on its open descriptor.
 * Opening makes the folder, takes the lock and tries to create a file there, so a folder that
 * cannot be used is reported at the start and not at the first save. A write is synced before it
 * counts as done; syncing the folder itself is a separate call.
 */
#include "platform/desktop/DiskFiles.h"

#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/system/Disk.h"

namespace qv {
namespace {

// The system may take part of the data: if it takes 4 bytes of 10, the loop goes on with the other
// 6. An interrupted call is tried again.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// Permissions alone do not tell: root may write anywhere but on a read-only or special file system.
bool canCreateFilesIn(int folder) {
    constexpr const char* probe = ".probe";
    const int file = openat(folder, probe, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // Stops at the first call that fails, so errno still tells the caller why.
    return file >= 0 && close(file) == 0 && unlinkat(folder, probe, 0) == 0;
}

} // namespace

Result<std::unique_ptr<DiskFiles>> DiskFiles::open(std::string assetFolder, std::string saveFolder) {
    // Callers append file names directly to the folder.
    if (!saveFolder.ends_with('/')) saveFolder += '/';
    const auto unwritable = [&](std::string_view why) {
        return Failure{fmt::format("cannot write to the save folder {}: {}", saveFolder, why)};
    };
    std::error_code error;
    std::filesystem::create_directories(saveFolder, error);
    if (error) return unwritable(error.message());
    const int folder = ::open(saveFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return unwritable(std::strerror(errno));

    // From here the object owns the descriptor, and every later return closes it. saveFolder is
    // copied, because the messages below still use it.
    std::unique_ptr<DiskFiles> files(new DiskFiles(std::move(assetFolder), saveFolder, folder));
    // Only a lock held elsewhere turns the player away; a file system without locks does not.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return Failure{fmt::format("the game is already running with the save folder {}", saveFolder)};
    }
    if (!canCreateFilesIn(folder)) return unwritable(std::strerror(errno));
    return files;
}

DiskFiles::~DiskFiles() {
    close(folder);
}

bool DiskFiles::exists(const std::string& path) {
    return isDiskFile(path);
}

std::optional<std::string> DiskFiles::read(const std::string& path, std::size_t limit, std::size_t offset) {
    return readDiskFile(path, limit, offset);
}

bool DiskFiles::write(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && sync(file);
    // Closing comes first in the test, so the descriptor is released even after a failed write.
    return close(file) == 0 && written;
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFiles::remove(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

void DiskFiles::syncSaveFolder() {
    sync(folder);
}

bool DiskFiles::sync(int file) {
    ++syncs_;
    return fsync(file) == 0;
}

} // namespace qv
