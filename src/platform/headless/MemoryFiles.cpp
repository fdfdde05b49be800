#include "platform/headless/MemoryFiles.h"

#include <utility>

#include "platform/system/Disk.h"

namespace qv {

const std::string& MemoryFiles::assetFolder() const {
    static const std::string nowhere = "memory:/assets/";
    return installedAssetFolder().empty() ? nowhere : installedAssetFolder();
}

bool MemoryFiles::exists(const std::string& path) {
    return contents.contains(path) || (isAsset(path) && isDiskFile(path));
}

std::optional<std::string> MemoryFiles::read(const std::string& path, std::size_t limit, std::size_t offset) {
    if (const auto found = contents.find(path); found != contents.end()) {
        const std::string& bytes = found->second;
        return bytes.substr(std::min(offset, bytes.size()), limit);
    }
    return isAsset(path) ? readDiskFile(path, limit, offset) : std::nullopt;
}

bool MemoryFiles::nextChangeSucceeds() {
    if (!powered) return false;
    const Fate fate = fateOf ? fateOf(changes) : Fate::Succeed;
    ++changes;
    powered = fate != Fate::PowerCut;
    return fate == Fate::Succeed;
}

bool MemoryFiles::write(const std::string& path, std::string_view bytes) {
    if (!powered) return false;
    const bool succeeds = nextChangeSucceeds();
    contents[path] = succeeds ? bytes : bytes.substr(0, bytes.size() / 2);
    return succeeds;
}

bool MemoryFiles::rename(const std::string& from, const std::string& to) {
    if (!nextChangeSucceeds() || !contents.contains(from)) return false;
    contents[to] = std::move(contents.extract(from).mapped());
    return true;
}

bool MemoryFiles::remove(const std::string& path) {
    return nextChangeSucceeds() && contents.erase(path) > 0;
}

} // namespace qv
