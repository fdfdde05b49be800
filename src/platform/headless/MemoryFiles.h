#pragma once

#include <map>

#include "engine/core/Platform.h"

namespace qv {

// Files in memory over the installed assets, which it only reads.
class MemoryFiles final : public FileSystem {
public:
    // What becomes of a write, a rename or a removal. A failing write leaves half of its bytes behind.
    // A power cut fails this change and ignores all later ones, until the power is back.
    enum class Fate { Succeed, Fail, PowerCut };

    const std::string& assetFolder() const override;
    const std::string& saveFolder() const override { return saves; }

    bool exists(const std::string& path) override;
    std::optional<std::string> read(const std::string& path, std::size_t limit = std::string::npos,
                                    std::size_t offset = 0) override;
    bool write(const std::string& path, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;

    // Adds an asset or hides the installed one; `name` includes its folder, as in "data/level_1.tmx.bin".
    void putAsset(const std::string& name, std::string bytes) { contents[assetFolder() + name] = std::move(bytes); }

    std::map<std::string, std::string> contents;
    std::function<Fate(int change)> fateOf; // asked with the number of changes before this one
    int changes = 0;
    bool powered = true;

private:
    bool nextChangeSucceeds();
    bool isAsset(const std::string& path) const { return path.starts_with(assetFolder()); }

    std::string saves = "memory:/saves/";
};

} // namespace qv
