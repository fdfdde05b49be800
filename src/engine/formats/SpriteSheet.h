#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

namespace qv {

// Where each picture lies in a sheet's texture. Everything is in pixels from the top-left corner.
struct SpriteSheet {
    struct Frame {
        Rect rect;       // the picture without its transparent border
        Vec2 offset;     // where that part lies in the whole picture
        Size sourceSize; // the whole picture
    };

    std::string textureFile;
    std::map<std::string, Frame> frames;
};

Result<SpriteSheet> parseSpriteSheet(std::string_view xml);
std::string writeSpriteSheet(const SpriteSheet& sheet);

} // namespace qv
