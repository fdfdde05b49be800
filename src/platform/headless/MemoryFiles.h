#pragma once

#include <map>
#include <vector>

#include "engine/core/Platform.h"

namespace qv {

// Files in memory over the installed assets, which it only reads.
//
// It keeps what a disk keeps through a power cut: a write's bytes are synced when it succeeds, but each new name,
// rename and removal waits for the save folder's sync, and a power cut loses all that still wait.
class MemoryFiles final : public FileSystem {
public:
    // What becomes of a write, a rename, a removal or a sync of the folder. A failing write leaves half of its bytes
    // behind; a sync has no failure that anyone is told of. A power cut fails this change and ignores all later ones,
    // until the power is back.
    enum class Fate { Succeed, Fail, PowerCut };

    const std::string& assetFolder() const override;
    const std::string& saveFolder() const override { return saves; }

    bool exists(const std::string& path) override;
    std::optional<std::string> read(const std::string& path, std::size_t limit = std::string::npos,
                                    std::size_t offset = 0) override;
    bool write(const std::string& path, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    void syncSaveFolder() override;

    // Brings back the power, and with it the files as the disk kept them. Without a power cut it changes nothing,
    // as a process that was killed leaves the disk to finish its work.
    void restorePower();

    // Adds an asset or hides the installed one; `name` includes its folder, as in "data/level_1.tmx.bin".
    void putAsset(const std::string& name, std::string bytes) { contents[assetFolder() + name] = std::move(bytes); }

    std::map<std::string, std::string> contents; // as a reader finds them; a change made here is on the disk at once
    std::function<Fate(int change)> fateOf;      // asked with the number of changes before this one
    int changes = 0;
    int syncs = 0; // of writes and of the folder
    bool powered = true;

private:
    // A change of a name since the folder's last sync, with what the path held before it.
    struct NameChange {
        std::string path;
        std::optional<std::string> before;
    };

    Fate nextFate();
    bool nextChangeSucceeds() { return nextFate() == Fate::Succeed; }
    bool isAsset(const std::string& path) const { return path.starts_with(assetFolder()); }
    void changeName(const std::string& path, std::optional<std::string> bytes);

    std::string saves = "memory:/saves/";
    std::vector<NameChange> unsynced; // oldest first
};

} // namespace qv
