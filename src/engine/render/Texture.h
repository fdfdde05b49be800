#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/formats/Image.h"

namespace qv {

// Pixels on their way to the renderer. It keeps no copy of what the renderer has taken.
class Texture final {
public:
    struct Patch {
        int x = 0; // from the top-left corner
        int y = 0;
        Image image;
    };

    // `load` is called when the texture is first drawn. It yields an empty image when the file is damaged.
    explicit Texture(ImageSize size, std::function<Image()> load = {}) : size_(size), load(std::move(load)) {}

    ImageSize size() const { return size_; }
    Size pixelSize() const { return {static_cast<float>(size_.width), static_cast<float>(size_.height)}; }

    void patch(Patch patch) { patches.push_back(std::move(patch)); }

    // What the renderer has to upload before it draws with the texture.
    std::vector<Patch> takePatches() {
        if (load) patches.push_back({0, 0, std::exchange(load, nullptr)()});
        return std::exchange(patches, {});
    }

    Ref<void> rendererData; // the renderer's own handle, which goes with the texture

private:
    ImageSize size_;
    std::function<Image()> load;
    std::vector<Patch> patches;
};

} // namespace qv
