#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

namespace qv {

// A tree of sprites with key frames; docs/assets.md describes the file.
struct TimelineData {
    static constexpr float framesPerSecond = 60;

    template <class T>
    struct Key {
        int frame = 0;
        T value{};
        Ease ease = Ease::SineInOut; // of the way to the next key
    };

    // In ascending frame order. No key leaves the sprite's default; one key is a constant.
    template <class T>
    using Track = std::vector<Key<T>>;

    struct Part {
        std::string name;
        Vec2 anchor = Anchor::centre;
        Color color;
        Blend blend = Blend::Normal;
        int z = 0;
        Track<std::string> picture; // sprite frame names, never blended
        Track<Vec2> position;       // from the parent's anchor point
        Track<Vec2> scale;
        Track<float> rotation;
        Track<float> opacity;
        std::vector<Part> parts;
    };

    int lastFrame = 0;
    std::vector<Part> parts;
};

// A track's value at a moment. The first and last keys hold before and after them. The track must not be empty.
template <class T>
auto sample(const TimelineData::Track<T>& track, float frame)
    -> std::conditional_t<std::is_same_v<T, std::string>, const T&, T> {
    const auto next = std::ranges::find_if(track, [frame](const auto& key) { return key.frame > frame; });
    if (next == track.begin()) return next->value;
    const auto& key = *(next - 1);
    if constexpr (!std::is_same_v<T, std::string>) {
        if (next != track.end()) {
            return key.value +
                   (next->value - key.value) * eased(key.ease, (frame - key.frame) / (next->frame - key.frame));
        }
    }
    return key.value;
}

Result<TimelineData> parseTimeline(std::string_view json);

} // namespace qv
