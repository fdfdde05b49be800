/*
 * Finds, reads and parses the game's assets, and keeps the results so that later requests share
 * them. A file name goes through locate, which tries the search paths in order, and then through
 * read or loadTexture. Sheets cut one texture into named frames, and picture looks among these
 * before it tries a file of that name. Failures are logged and reach the caller as null, nullopt
 * or an empty path.
 */
#include "engine/core/Assets.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/formats/ParticleConfig.h"
#include "engine/formats/SpriteSheet.h"
#include "engine/formats/TimelineData.h"
#include "engine/render/Texture.h"

namespace qv {
namespace {

auto& cached(auto& cache, std::string_view name, auto load) {
    const auto found = cache.find(name);
    // `load` runs only on a miss, and its result is kept even when it is null or empty. A missing
    // file is therefore searched for and logged once, not at every request.
    return found != cache.end() ? found->second : cache.emplace(name, load()).first->second;
}

// Divides pixels by the scale to get the sizes used on screen, and turns the place on the texture
// into fractions of it.
SpriteFrame cutFrame(const Ref<Texture>& texture, const SpriteSheet::Frame& frame, float scale) {
    const Rect& rect = frame.rect;
    const Size whole = texture->pixelSize();
    // The sheet measures from the top, the frame from the bottom. A picture 100 high with 10
    // trimmed above a rect of 60 has 100 - 10 - 60 = 30 below it.
    const float bottom = frame.sourceSize.height - frame.offset.y - rect.height;
    return {texture,
            {frame.sourceSize.width / scale, frame.sourceSize.height / scale},
            {frame.offset.x / scale, bottom / scale, rect.width / scale, rect.height / scale},
            {rect.x / whole.width, rect.y / whole.height, rect.width / whole.width, rect.height / whole.height}};
}

} // namespace

void Assets::setSearchPaths(std::vector<std::string> folders) {
    searchPaths = std::move(folders);
    for (auto& folder : searchPaths) folder += '/';
    // An empty entry, tried last, stands for the asset folder itself.
    searchPaths.emplace_back();
    // Old answers, also those for files not found, may be wrong for the new folders. Assets
    // already loaded stay.
    paths.clear();
}

const std::string& Assets::locate(std::string_view file) {
    return cached(paths, file, [&] {
        for (const auto& folder : searchPaths) {
            auto path = (files.assetFolder() + folder).append(file);
            if (files.exists(path)) return path;
        }
        log.badAsset(file, "not found");
        return std::string();
    });
}

std::optional<std::string> Assets::read(std::string_view file) {
    const auto& path = locate(file);
    if (path.empty()) return std::nullopt;
    auto bytes = files.read(path);
    if (!bytes) log.badAsset(file, "cannot be read");
    return bytes;
}

template <class T>
Ref<const T> Assets::parse(std::string_view file, auto parser) {
    const auto bytes = read(file);
    // Already logged by read or locate.
    if (!bytes) return nullptr;
    auto parsed = parser(*bytes);
    if (parsed) return make<T>(std::move(*parsed));
    log.badAsset(file, parsed.failure().reason);
    return nullptr;
}

// Only the header is read now. The pixels wait until the texture is first drawn, which a headless run never does.
Ref<Texture> Assets::loadTexture(std::string_view file) {
    const auto& path = locate(file);
    if (path.empty()) return nullptr;
    const auto header = readImageHeader(files.read(path, imageHeaderBytes).value_or(""));
    if (!header) {
        log.badAsset(file, header.failure().reason);
        return nullptr;
    }
    // The loader runs later, so it copies the path and the name. The files and the log are held by
    // reference and must outlive the texture.
    return make<Texture>(
        header->size,
        [&files = files, &log = log, path, name = std::string(file), key = textureKey](const StripSink& take) {
            const auto read = [&](std::size_t offset, std::size_t count) {
                return files.read(path, count, offset).value_or("");
            };
            if (const auto failure = decodeStrips(read, key, take)) log.badAsset(name, failure->reason);
        },
        header->format);
}

Ref<Texture> Assets::texture(std::string_view file) {
    return cached(textures, file, [&] { return loadTexture(file); });
}

void Assets::removeTexture(std::string_view file) {
    // Drops only the cache's hold: whoever still has the texture keeps it, and the next request
    // loads it anew.
    textures.erase(std::string(file));
}

void Assets::addSheet(std::string_view file) {
    if (sheets.contains(file)) return;
    const auto sheet = parse<SpriteSheet>(file, parseSpriteSheet);
    // Loaded past the texture cache, so removeTexture does not touch a sheet's texture.
    const auto texture = sheet ? loadTexture(sheet->textureFile) : nullptr;
    // A failed sheet is not remembered, so another call tries again.
    if (!texture) return;
    sheets.emplace(file, texture);
    for (const auto& [name, frame] : sheet->frames) {
        frames[name] = make<SpriteFrame>(cutFrame(texture, frame, contentScale_));
    }
}

void Assets::removeSheet(std::string_view file) {
    const auto sheet = sheets.find(file);
    if (sheet == sheets.end()) return;
    // Goes by texture and not by name, so a name that another sheet has since taken over keeps its
    // frame.
    const auto isOnSheet = [&](const auto& frame) { return frame->texture == sheet->second; };
    std::erase_if(frames, [&](const auto& entry) { return isOnSheet(entry.second); });
    // A cached animation would keep the whole texture in memory.
    std::erase_if(animations, [&](const auto& entry) { return std::ranges::any_of(entry.second->frames, isOnSheet); });
    // Comes last, because isOnSheet reads the texture through this iterator.
    sheets.erase(sheet);
}

Ref<const SpriteFrame> Assets::picture(std::string_view name) {
    if (const auto found = frames.find(name); found != frames.end()) return found->second;
    const auto whole = texture(name);
    if (!whole) return nullptr;
    const Size pixels = whole->pixelSize();
    // The whole file becomes one untrimmed frame. It is made anew at each call; only the texture
    // is cached.
    return make<SpriteFrame>(cutFrame(whole, {{0, 0, pixels.width, pixels.height}, {}, pixels}, contentScale_));
}

Ref<const Animation> Assets::animation(std::string_view key) const {
    const auto found = animations.find(key);
    return found == animations.end() ? nullptr : found->second;
}

void Assets::addAnimation(std::string_view key, Ref<const Animation> animation) {
    // Replaces an animation of the same key.
    animations.insert_or_assign(std::string(key), std::move(animation));
}

void Assets::removeAnimation(std::string_view key) {
    animations.erase(std::string(key));
}

Ref<const TimelineData> Assets::timeline(std::string_view file) {
    return cached(timelines, file, [&] { return parse<TimelineData>(file, parseTimeline); });
}

Ref<const ParticleConfig> Assets::particles(std::string_view file) {
    return cached(particleConfigs, file, [&] { return parse<ParticleConfig>(file, parseParticles); });
}

} // namespace qv
