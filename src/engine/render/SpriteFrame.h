#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace qv {

class Texture;

// One picture on a texture, which holds only the part inside its transparent border.
struct SpriteFrame {
    Ref<Texture> texture;
    Size size;       // the whole picture, in points
    Rect opaquePart; // in points from the picture's bottom-left corner
    Rect uv;         // that part on the texture, as fractions from its top-left corner
};

struct Animation {
    std::vector<Ref<const SpriteFrame>> frames;
    float delay = 0; // seconds a frame
};

} // namespace qv
