/*
 * Serves files from a map, and falls back on the real disk for paths under the asset folder. A
 * write, rename, removal or folder sync first draws its fate, which may also cut the power.
 * Changes of names are logged with what the path held before; a folder sync empties that log, and
 * `restorePower` plays it backwards.
 */
#include "platform/headless/MemoryFiles.h"

#include <ranges>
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
        // An offset past the end gives an empty string; without the clamp, `substr` would throw.
        return bytes.substr(std::min(offset, bytes.size()), limit);
    }
    return isAsset(path) ? readDiskFile(path, limit, offset) : std::nullopt;
}

MemoryFiles::Fate MemoryFiles::nextFate() {
    // Tries without power are not counted, so `fateOf` is not asked again until the power is back.
    if (!powered) return Fate::PowerCut;
    const Fate fate = fateOf ? fateOf(changes) : Fate::Succeed;
    ++changes;
    powered = fate != Fate::PowerCut;
    return fate;
}

void MemoryFiles::changeName(const std::string& path, std::optional<std::string> bytes) {
    const auto found = contents.find(path);
    unsynced.push_back({path, found == contents.end() ? std::nullopt : std::optional(found->second)});
    if (bytes) {
        contents[path] = std::move(*bytes);
    } else if (found != contents.end()) {
        contents.erase(found);
    }
}

bool MemoryFiles::write(const std::string& path, std::string_view bytes) {
    // Without this return a write after the power cut would still store half of its bytes, because
    // a bad fate below only shortens them.
    if (!powered) return false;
    const bool succeeds = nextChangeSucceeds();
    // A failing write of 5 bytes keeps the first 2.
    const auto kept = succeeds ? bytes : bytes.substr(0, bytes.size() / 2);
    // New bytes under an existing name are not logged, so a power cut does not bring the old ones
    // back.
    if (contents.contains(path)) {
        contents[path] = kept;
    } else {
        changeName(path, std::string(kept));
    }
    if (succeeds) ++syncs;
    return succeeds;
}

bool MemoryFiles::rename(const std::string& from, const std::string& to) {
    // The fate is drawn before the lookup, so renaming a missing file uses up a change as well.
    if (!nextChangeSucceeds() || !contents.contains(from)) return false;
    auto bytes = contents.at(from);
    changeName(from, std::nullopt);
    changeName(to, std::move(bytes));
    return true;
}

bool MemoryFiles::remove(const std::string& path) {
    if (!nextChangeSucceeds() || !contents.contains(path)) return false;
    changeName(path, std::nullopt);
    return true;
}

void MemoryFiles::syncSaveFolder() {
    if (nextFate() == Fate::PowerCut) return;
    unsynced.clear();
    ++syncs;
}

void MemoryFiles::restorePower() {
    if (powered) return;
    // Newest first, so that each path ends with its oldest logged state: a file created and then
    // removed gets its bytes back, and is then erased again.
    for (auto& [path, before] : std::views::reverse(unsynced)) {
        if (before) {
            contents[path] = std::move(*before);
        } else {
            contents.erase(path);
        }
    }
    unsynced.clear();
    powered = true;
}

} // namespace qv
