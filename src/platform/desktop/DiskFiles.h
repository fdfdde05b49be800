#pragma once

#include <memory>

#include "engine/core/Platform.h"
#include "engine/core/Result.h"

namespace qv {

// Real files. While it lives, no other copy of the game can open the same save folder.
class DiskFiles final : public FileSystem {
public:
    // Makes the save folder if need be.
    static Result<std::unique_ptr<DiskFiles>> open(std::string assetFolder, std::string saveFolder);
    ~DiskFiles() override;

    const std::string& assetFolder() const override { return assets; }
    const std::string& saveFolder() const override { return saves; }

    bool exists(const std::string& path) override;
    std::optional<std::string> read(const std::string& path, std::size_t limit = std::string::npos,
                                    std::size_t offset = 0) override;
    bool write(const std::string& path, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    void syncSaveFolder() override;

    // How often a file or the folder was synced: what a write costs the most is the wait for those.
    long syncs() const { return syncs_; }

private:
    DiskFiles(std::string assets, std::string saves, int folder)
        : assets(std::move(assets)), saves(std::move(saves)), folder(folder) {}

    bool sync(int file);

    std::string assets;
    std::string saves;
    int folder; // the save folder's descriptor, which holds the lock
    long syncs_ = 0;
};

} // namespace qv
