#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace qv {

class FileSystem;
class Log;
struct ParticleConfig;
struct TimelineData;

// Finds the files that ship with the game and keeps what was read from them.
// Whatever is missing or damaged is reported to the log by name and comes back empty.
class Assets final {
public:
    Assets(FileSystem& files, Log& log) : files(files), log(log) {}

    // Folders under the asset folder, tried in order and before the asset folder itself.
    void setSearchPaths(std::vector<std::string> folders);
    void setContentScale(float pixelsPerPoint) { contentScale_ = pixelsPerPoint; }
    float contentScale() const { return contentScale_; }
    void setTextureKey(const std::array<std::uint32_t, 4>& key) { textureKey = key; }

    const std::string& locate(std::string_view file);
    std::optional<std::string> read(std::string_view file);

    Ref<Texture> texture(std::string_view file);
    void removeTexture(std::string_view file);

    // Sprites that still show a removed sheet's frames keep them.
    void addSheet(std::string_view file);
    void removeSheet(std::string_view file);
    // A frame of a loaded sheet, or else the whole picture file of that name.
    Ref<const SpriteFrame> picture(std::string_view name);

    Ref<const Animation> animation(std::string_view key) const;
    void addAnimation(std::string_view key, Ref<const Animation> animation);
    void removeAnimation(std::string_view key);

    Ref<const TimelineData> timeline(std::string_view file);
    Ref<const ParticleConfig> particles(std::string_view file);

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class T>
    using Cache = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    template <class T>
    Ref<const T> parse(std::string_view file, auto parser);
    Ref<Texture> loadTexture(std::string_view file);

    FileSystem& files;
    Log& log;
    std::vector<std::string> searchPaths{""};
    float contentScale_ = 1;
    std::array<std::uint32_t, 4> textureKey{};

    Cache<std::string> paths;
    Cache<Ref<Texture>> textures;
    Cache<Ref<Texture>> sheets;
    Cache<Ref<const SpriteFrame>> frames;
    Cache<Ref<const Animation>> animations;
    Cache<Ref<const TimelineData>> timelines;
    Cache<Ref<const ParticleConfig>> particleConfigs;
};

} // namespace qv
