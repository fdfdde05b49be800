#pragma once

#include <string>
#include <string_view>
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

Result<TimelineData> parseTimeline(std::string_view json);

} // namespace qv
