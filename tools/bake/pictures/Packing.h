#pragma once

#include <map>
#include <optional>

#include "engine/formats/Image.h"
#include "engine/formats/SpriteSheet.h"

namespace qv::bake {

struct PackedSheet {
    SpriteSheet layout;
    Image texture;
};

// Trims the pictures and lays them out in as small a texture as it can find; nothing when even the largest is too
// small.
std::optional<PackedSheet> packSheet(const std::map<std::string, Image>& pictures);

} // namespace qv::bake
