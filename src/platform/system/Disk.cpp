/*
 * Reads ranges of bytes from files, and finds the installed assets from the path of the running
 * program, which Linux gives as a link under /proc.
 */
#include "platform/system/Disk.h"

#include <filesystem>
#include <fstream>

namespace qv {

std::optional<std::string> readDiskFile(const std::string& path, std::size_t limit, std::size_t offset) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    // Of 10 bytes, offset 8 with limit 5 reads 2, and offset 12 reads none, which is an empty
    // string and no failure.
    offset = std::min(offset, size);
    std::string bytes(std::min(size - offset, limit), '\0');
    std::ifstream file(path, std::ios::binary);
    // A read that comes up short, as when the file has shrunk since its size was taken, counts as
    // a failure.
    if (!file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool isDiskFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

const std::string& installedAssetFolder() {
    static const std::string found = [] {
        std::error_code error;
        auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
        // For /a/b/bin/game this tries /a/b/share/qualbering/ and then /a/share/qualbering/.
        for (int level = 0; level < 2; ++level) { // the test programs lie one level deeper than the others
            folder = folder.parent_path();
            const auto assets = folder / "share/qualbering/";
            if (std::filesystem::is_directory(assets, error)) return assets.string();
        }
        return std::string();
    }();
    return found;
}

} // namespace qv
