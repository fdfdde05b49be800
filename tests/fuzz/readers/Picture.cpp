#include "BuildSettings.h"
#include "engine/formats/Image.h"
#include "fuzz/Fuzzer.h"

namespace qv::fuzz {

// The real containers are too large to mutate well, so the small pictures are packed the same way.
Inputs seeds() {
    Inputs files = bakedFiles("hd", "sorrow-", ".png");
    for (const auto& png : Inputs(files)) {
        for (const auto format : {PixelFormat::rgba8888, PixelFormat::rgb565}) {
            files.push_back(encodeTextureContainer(*decodeImage(png, {}), settings::textureKey, format));
        }
    }
    return files;
}

// The renderer makes a texture of the size in the header, and copies the strips into it.
void feed(std::string_view input) {
    const auto header = readImageHeader(input);
    const auto size = header ? std::optional(header->size) : std::nullopt;
    int rows = 0;
    const auto failure = decodeStrips(input, settings::textureKey, [&](int top, const Image& strip) {
        require(size && strip.width == size->width && top == rows && top + strip.height <= size->height,
                "a strip fits its texture");
        require(std::ssize(strip.pixels) == 4L * strip.width * strip.height, "a strip has all its pixels");
        rows += strip.height;
    });
    require(failure || rows == size->height, "a picture is whole or refused");
}

} // namespace qv::fuzz
