/*
 * Encodes small images as PNG and as texture container, decodes them again and compares the
 * pixels. Both formats go through the same readImageHeader and decodeImage. The damage tests then
 * change or cut the encoded bytes and expect a refusal, never a different picture.
 */
#include <algorithm>
#include <random>

#include "engine/formats/Image.h"
#include "formats/Refusal.h"

namespace qv::test {
namespace {

constexpr TextureKey key{1, 2, 3, 4};
// One opaque, one half-transparent and one empty pixel. The colours are premultiplied, so no
// channel exceeds its alpha.
const Image sample{3, 1, {255, 128, 0, 255, 100, 50, 3, 128, 0, 0, 0, 0}};

TEST(Image, BothFormatsKeepPremultipliedPixels) {
    for (const auto& file : {encodePng(sample), encodeTextureContainer(sample, key)}) {
        // The first imageHeaderBytes bytes are enough to learn size and format, without the rest
        // of the file.
        const auto header = readImageHeader(file.substr(0, imageHeaderBytes));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->size.width, 3);
        EXPECT_EQ(header->format, PixelFormat::rgba8888);
        const auto image = decodeImage(file, key);
        ASSERT_TRUE(image) << image.failure().reason;
        EXPECT_EQ(image->pixels, sample.pixels);
    }
}

TEST(Image, ASixteenBitContainerGivesTheNearestColoursOpaque) {
    // Black, white, a colour that 16 bits hold exactly, and one between two levels of each channel.
    const Image colours{4, 1, {0, 0, 0, 255, 255, 255, 255, 255, 132, 65, 8, 255, 130, 62, 5, 255}};
    const auto file = encodeTextureContainer(colours, key, PixelFormat::rgb565);
    const auto header = readImageHeader(file);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, PixelFormat::rgb565);
    const auto image = decodeImage(file, key);
    ASSERT_TRUE(image) << image.failure().reason;
    // The last pixel, 130, 62, 5, moves to the nearest levels: red 16 of 31 gives 132, green 15 of
    // 63 gives 60 and blue 1 of 31 gives 8. Merely cutting off the low bits would turn that blue
    // into 0.
    EXPECT_EQ(image->pixels,
              (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255, 255, 255, 132, 65, 8, 255, 132, 60, 8, 255}));
    EXPECT_EQ(toRgb565(*image), toRgb565(colours));

    auto unknown = file;
    unknown[31] = 2;
    expectRefusals([](const std::string& bytes) { return decodeImage(bytes, key); }, {{unknown, "pixel format"}});
}

TEST(Image, ALargeContainerComesInStripsThatAddUp) {
    Image large{1000, 1001, std::vector<std::uint8_t>(1000 * 1001 * 4)};
    // The generator has its default seed, so the pixels are the same in every run.
    std::ranges::generate(large.pixels, [random = std::minstd_rand()]() mutable { return random() % 7; });
    auto file = encodeTextureContainer(large, key);
    const auto image = decodeImage(file, key);
    ASSERT_TRUE(image) << image.failure().reason;
    EXPECT_EQ(image->height, large.height);
    EXPECT_TRUE(image->pixels == large.pixels);

    // One flipped bit in the middle is enough to refuse the whole image, so no partly right
    // picture gets out.
    file[file.size() / 2] ^= 1;
    EXPECT_FALSE(decodeImage(file, key));
}

TEST(Image, ADamagedContainerNeverYieldsOtherPixels) {
    const auto file = encodeTextureContainer(sample, key);
    EXPECT_FALSE(decodeImage(file, {4, 3, 2, 1}));
    for (std::size_t at = 0; at < file.size(); ++at) {
        EXPECT_FALSE(decodeImage(file.substr(0, at), key)) << "cut at " << at;
        auto damaged = file;
        damaged[at] ^= 0x10;
        const auto image = decodeImage(damaged, key);
        // A changed byte may go unnoticed as long as the pixels are still right.
        EXPECT_TRUE(!image || image->pixels == sample.pixels) << "changed at " << at;
    }
}

TEST(Image, ADamagedOrHugePngIsRefused) {
    const auto file = encodePng(sample);
    // In a PNG the signature and IHDR take 33 bytes, so a cut at 45 keeps the header and loses the
    // picture. Byte 17 belongs to the width, and 0x7f there makes it over eight million. The
    // header's checksum no longer matches either, but the size is the reason given.
    expectRefusals([](const std::string& bytes) { return decodeImage(bytes, key); },
                   {{file.substr(0, 45), "damaged"}, {std::string(file).replace(17, 1, "\x7f"), "too large"}});
}

} // namespace
} // namespace qv::test
