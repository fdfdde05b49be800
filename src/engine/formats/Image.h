#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace qv {

// Premultiplied RGBA, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

inline constexpr int maxImageSide = 4096; // what every phone can hold in one texture

// How a texture keeps its pixels. A picture that hides all behind it needs no alpha, and half the memory.
enum class PixelFormat : std::uint8_t { rgba8888, rgb565 };

struct ImageHeader {
    ImageSize size;
    PixelFormat format = PixelFormat::rgba8888;
};

using TextureKey = std::array<std::uint32_t, 4>;

// The readers take a PNG file or a texture container and tell them apart by their first bytes.
// Whatever the format, a reader gives premultiplied RGBA.
inline constexpr std::size_t imageHeaderBytes = 32; // enough of a file for readImageHeader
Result<ImageHeader> readImageHeader(std::string_view bytes);
Result<Image> decodeImage(std::string_view bytes, const TextureKey& key);

// Hands the picture over in strips from the top down, so that a large one is never in memory twice.
// Damage may come to light only after some of them.
using StripSink = std::function<void(int top, const Image& strip)>;
// Gives at most `count` bytes of the file from `offset` on, so that a container is read a piece at a time.
using ByteSource = std::function<std::string(std::size_t offset, std::size_t count)>;
std::optional<Failure> decodeStrips(const ByteSource& read, const TextureKey& key, const StripSink& take);
std::optional<Failure> decodeStrips(std::string_view bytes, const TextureKey& key, const StripSink& take);

std::string encodePng(const Image& image);
bool isOpaque(const Image& image);

// The nearest 16-bit colour of each pixel, as the renderer uploads it.
std::vector<std::uint16_t> toRgb565(const Image& image);
// An RGB 565 container keeps the nearest 16-bit colour of each pixel, and no alpha.
std::string encodeTextureContainer(const Image& image, const TextureKey& key,
                                   PixelFormat format = PixelFormat::rgba8888);

} // namespace qv
