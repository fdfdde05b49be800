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

    using Loader = std::function<void(const StripSink&)>;

    // `load` is called when the texture is first drawn. Without one the texture starts out transparent.
    // Whatever the format, patches and strips come as RGBA; the renderer keeps them as `format` says.
    explicit Texture(ImageSize size, Loader load = {}, PixelFormat format = PixelFormat::rgba8888)
        : size_(size), format_(format), load(std::move(load)) {}

    ImageSize size() const { return size_; }
    PixelFormat format() const { return format_; }
    Size pixelSize() const { return {static_cast<float>(size_.width), static_cast<float>(size_.height)}; }

    void patch(Patch patch) { patches.push_back(std::move(patch)); }

    bool awaitsLoading() const { return load != nullptr; }

    // Calls upload(x, y, image) with whatever the renderer does not have yet.
    void handOver(const auto& upload) {
        if (load) std::exchange(load, nullptr)([&](int top, const Image& strip) { upload(0, top, strip); });
        for (const auto& [x, y, image] : std::exchange(patches, {})) upload(x, y, image);
    }

    Ref<void> rendererData; // the renderer's own handle, which goes with the texture

private:
    ImageSize size_;
    PixelFormat format_;
    Loader load;
    std::vector<Patch> patches;
};

} // namespace qv
