/*
 * Turns PNG files and enciphered texture containers into premultiplied RGBA, and back.
 * readImageHeader tells the two kinds apart and bounds the size before any pixel is unpacked.
 * decodeStrips then sends a PNG through decodePng as a single strip, while decodeContainer reads,
 * deciphers, unpacks and hands over a few rows at a time; decodeImage merely joins the strips.
 * encodeTextureContainer mirrors decodeContainer, so the header layout, the padding and the order
 * of packing before enciphering have to change in both together.
 */
#include "engine/formats/Image.h"

#include <algorithm>
#include <memory>
#include <span>

#include <mbedtls/aes.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <zstd.h>

namespace qv {
namespace {

// Both headers keep the width and the height at the same place, as big-endian words.
constexpr std::string_view pngMagic = "\x89PNG\r\n\x1a\n";
// Sixteen characters, so that the width follows at widthOffset just as it does in a PNG.
constexpr std::string_view containerMagic = "Qualbering tex 1";
constexpr std::size_t widthOffset = 16;
constexpr std::size_t heightOffset = 20;
constexpr std::size_t packedLengthOffset = 24;
constexpr std::size_t formatOffset = 28;

constexpr int channels = 4;
constexpr std::size_t cipherBlock = 16;
constexpr int compressionLevel = 6;
constexpr int windowLog = 17; // a reader keeps that much of what it has unpacked: 128 KB, nine rows of the widest sheet
constexpr int rowsPerStrip = 8;
constexpr std::size_t bytesPerPiece = 64 * 1024; // whole cipher blocks

// The bytes 00 00 01 00 give 256. substr throws when the offset is past the end, so the header's
// length has to be checked first.
std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (unsigned char byte : bytes.substr(offset, 4)) word = word << 8 | byte;
    return word;
}

void appendWord(std::string& bytes, std::size_t word) {
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
}

const unsigned char* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// AES-128 in CBC mode. The second half of the header is the initialisation vector.
class BlockCipher final {
public:
    // The four key words become 16 bytes, the most significant first. mbedtls prepares a key
    // differently for each direction, so the function picked here has to match the direction that
    // apply passes on.
    BlockCipher(int direction, std::string_view header, const TextureKey& key) : direction(direction) {
        std::string keyBytes;
        for (auto word : key) appendWord(keyBytes, word);
        std::ranges::copy(header.substr(imageHeaderBytes - cipherBlock, cipherBlock), vector);
        mbedtls_aes_init(&aes);
        const auto setKey = direction == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
        setKey(&aes, unsignedBytes(keyBytes), keyBytes.size() * 8);
    }
    BlockCipher(const BlockCipher&) = delete;
    BlockCipher& operator=(const BlockCipher&) = delete;
    ~BlockCipher() { mbedtls_aes_free(&aes); }

    // Goes on from where the last call ended. `blocks` holds whole blocks.
    void apply(std::string_view blocks, char* output) {
        // mbedtls leaves the last enciphered block in `vector`, which links one call to the next.
        // The output may be the input's own memory.
        mbedtls_aes_crypt_cbc(&aes, direction, blocks.size(), vector, unsignedBytes(blocks),
                              reinterpret_cast<unsigned char*>(output));
    }

private:
    int direction;
    mbedtls_aes_context aes;
    unsigned char vector[cipherBlock];
};

std::string cipher(int direction, std::string_view header, std::string_view blocks, const TextureKey& key) {
    std::string output(blocks.size(), '\0');
    BlockCipher(direction, header, key).apply(blocks, output.data());
    return output;
}

// Rounds up to a multiple of 16: 33 becomes 48, and 32 stays 32.
std::size_t wholeBlocks(std::size_t length) {
    return (length + cipherBlock - 1) / cipherBlock * cipherBlock;
}

std::size_t pixelCount(ImageSize size) {
    return static_cast<std::size_t>(size.width) * size.height;
}

std::size_t byteCount(ImageSize size) {
    return pixelCount(size) * channels;
}

// A picture of 100 by 50 takes 20000 bytes as RGBA and 10000 as RGB 565.
std::size_t storedBytes(ImageHeader header) {
    return pixelCount(header.size) * (header.format == PixelFormat::rgb565 ? 2 : channels);
}

// Two bytes a pixel, the less significant first.
std::string storedRgb565(const Image& image) {
    std::string bytes;
    bytes.reserve(pixelCount({image.width, image.height}) * 2);
    for (const auto word : toRgb565(image)) {
        bytes += static_cast<char>(word & 0xff);
        bytes += static_cast<char>(word >> 8);
    }
    return bytes;
}

// Repeating the top bits below stretches 5 or 6 bits over the full range: red 31 gives 248 | 7 =
// 255 and red 16 gives 128 | 4 = 132, where a bare shift would stop at 248. `pixels` must already
// have room for four bytes per stored word.
void expandRgb565(std::span<const std::uint8_t> stored, std::vector<std::uint8_t>& pixels) {
    for (std::size_t pixel = 0; pixel < stored.size() / 2; ++pixel) {
        const unsigned word = stored[2 * pixel] | stored[2 * pixel + 1] << 8;
        const unsigned red = word >> 11;
        const unsigned green = word >> 5 & 0x3f;
        const unsigned blue = word & 0x1f;
        pixels[channels * pixel] = static_cast<std::uint8_t>(red << 3 | red >> 2);
        pixels[channels * pixel + 1] = static_cast<std::uint8_t>(green << 2 | green >> 4);
        pixels[channels * pixel + 2] = static_cast<std::uint8_t>(blue << 3 | blue >> 2);
        pixels[channels * pixel + 3] = 255;
    }
}

// Read and deciphered a piece at a time, so that a large texture never lies in memory packed as well.
std::optional<Failure> decodeContainer(std::string_view header, const ByteSource& read, ImageHeader layout,
                                       const TextureKey& key, const StripSink& take) {
    const std::size_t length = wordAt(header, packedLengthOffset);
    const std::size_t blocks = wholeBlocks(length);
    // Asks for one byte past the padded end; if there is one, the file and its stated length
    // disagree.
    if (read(imageHeaderBytes + blocks, 1).size() > 0) return Failure{"the texture container is too long"};

    BlockCipher decipher(MBEDTLS_AES_DECRYPT, header, key);
    std::string piece;
    std::size_t deciphered = 0;
    ZSTD_inBuffer input{nullptr, 0, 0};
    bool truncated = false;
    // Refills `input` with the next deciphered piece. False means that all blocks are used up or,
    // with `truncated` set, that the source fell short. A piece shorter than asked for is accepted
    // if it holds whole blocks, and the next read goes on from its end.
    const auto readOn = [&] {
        if (deciphered == blocks) return false;
        piece = read(imageHeaderBytes + deciphered, std::min(blocks - deciphered, bytesPerPiece));
        truncated = piece.empty() || piece.size() % cipherBlock != 0;
        if (truncated) return false;
        decipher.apply(piece, piece.data());
        // Keeps the padding away from zstd: with a packed length of 33, 48 bytes are deciphered
        // and 33 passed on.
        input = {piece.data(), std::min(piece.size(), length - deciphered), 0};
        deciphered += piece.size();
        return true;
    };
    // The frame must promise exactly the bytes that the header's size and format call for. A wrong
    // key garbles the start of the frame, so it normally shows here, before any strip is handed
    // over.
    if (!readOn() || ZSTD_getFrameContentSize(piece.data(), input.size) != storedBytes(layout)) {
        if (truncated) return Failure{"the texture container is truncated"};
        return Failure{"the texture container is damaged, or was made with another key"};
    }

    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> zstd(ZSTD_createDCtx(), ZSTD_freeDCtx);
    const auto [size, format] = layout;
    const bool expands = format == PixelFormat::rgb565;
    Image strip{size.width};
    std::vector<std::uint8_t> stored;
    // Twenty rows go out as strips of 8, 8 and 4.
    for (int top = 0; top < size.height; top += strip.height) {
        strip.height = std::min(rowsPerStrip, size.height - top);
        strip.pixels.resize(byteCount({strip.width, strip.height}));
        if (expands) stored.resize(storedBytes({{strip.width, strip.height}, format}));
        // RGBA is unpacked straight into the strip. RGB 565 needs a buffer of its own, as it
        // doubles in size on the way.
        auto& unpacked = expands ? stored : strip.pixels;
        const bool last = top + strip.height == size.height;
        ZSTD_outBuffer output{unpacked.data(), unpacked.size(), 0};
        std::size_t toCome = 1; // 0 once the checksum has been met
        // A full strip ends the loop, except for the last one: the checksum comes after the
        // pixels, so that strip is held back until zstd returns 0.
        while (output.pos < output.size || (last && toCome != 0)) {
            if (input.pos == input.size && !readOn()) break;
            // A call that neither reads nor writes a byte would be repeated for ever, so it ends
            // the loop.
            const auto before = std::pair(input.pos, output.pos);
            toCome = ZSTD_decompressStream(zstd.get(), &output, &input);
            if (ZSTD_isError(toCome) || before == std::pair(input.pos, output.pos)) break;
        }
        // Tested first, because a truncated file leaves the strip short too and would otherwise be
        // reported as damaged.
        if (truncated) return Failure{"the texture container is truncated"};
        if (ZSTD_isError(toCome) || output.pos < output.size || (last && toCome != 0)) {
            return Failure{"the texture container is damaged"};
        }
        if (expands) expandRgb565(stored, strip.pixels);
        take(top, strip);
    }
    return std::nullopt;
}

Result<Image> decodePng(std::string_view bytes) {
    // stb_image takes the length as an int, so the size is bounded before the cast.
    constexpr std::size_t maxFileBytes = 1 << 28;
    if (bytes.size() > maxFileBytes) return Failure{"the PNG file is too large"};
    Image image;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> straight(
        stbi_load_from_memory(unsignedBytes(bytes), static_cast<int>(bytes.size()), &image.width, &image.height,
                              nullptr, channels),
        stbi_image_free);
    if (!straight) return Failure{"the PNG file is damaged"};

    image.pixels.assign(straight.get(), straight.get() + byteCount({image.width, image.height}));
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += channels) {
        // Premultiplies with rounding: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Opaque
        // pixels would come out unchanged and are passed over.
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * alpha + 127) / 255;
    }
    return image;
}

} // namespace

Result<ImageHeader> readImageHeader(std::string_view bytes) {
    // The first chunk of a PNG has its name in bytes 12 to 15, right before the width.
    const bool png = bytes.starts_with(pngMagic) && bytes.substr(0, widthOffset).ends_with("IHDR");
    if (bytes.size() < imageHeaderBytes || !(png || bytes.starts_with(containerMagic))) {
        return Failure{"neither a PNG file nor a texture container"};
    }
    const auto width = wordAt(bytes, widthOffset);
    const auto height = wordAt(bytes, heightOffset);
    // Compared as unsigned words, before the casts: a side with its top bit set is refused here
    // instead of turning negative. What passes needs at most 4096 * 4096 * 4 bytes, 64 MB, as
    // RGBA.
    if (std::min(width, height) == 0 || std::max(width, height) > maxImageSide) {
        return Failure{"the picture is empty or too large"};
    }
    const ImageSize size{static_cast<int>(width), static_cast<int>(height)};
    if (png) return ImageHeader{size};
    switch (wordAt(bytes, formatOffset)) {
    case 0: return ImageHeader{size, PixelFormat::rgba8888};
    case 1: return ImageHeader{size, PixelFormat::rgb565};
    default: return Failure{"the texture container has a pixel format that this game does not know"};
    }
}

Result<Image> decodeImage(std::string_view bytes, const TextureKey& key) {
    Image image;
    // The strips follow one another without gaps, so appending them builds the picture, and the
    // last one leaves the final height. After a failure the rows gathered so far are dropped.
    const auto failure = decodeStrips(bytes, key, [&](int top, const Image& strip) {
        image.width = strip.width;
        image.height = top + strip.height;
        image.pixels.insert(image.pixels.end(), strip.pixels.begin(), strip.pixels.end());
    });
    if (failure) return *failure;
    return image;
}

std::optional<Failure> decodeStrips(std::string_view bytes, const TextureKey& key, const StripSink& take) {
    return decodeStrips(
        [bytes](std::size_t offset, std::size_t count) {
            // substr throws for an offset beyond the end. Clamped, it gives an empty text, which
            // decodeContainer takes as the end of the data.
            return std::string(bytes.substr(std::min(offset, bytes.size()), count));
        },
        key, take);
}

// The header alone decides the path, so a picture of a refused size costs no more than 32 bytes of
// reading. stb_image is given the whole file at once, which is why a PNG arrives as one strip.
std::optional<Failure> decodeStrips(const ByteSource& read, const TextureKey& key, const StripSink& take) {
    const auto header = read(0, imageHeaderBytes);
    const auto layout = readImageHeader(header);
    if (!layout) return layout.failure();
    if (!header.starts_with(pngMagic)) return decodeContainer(header, read, *layout, key, take);
    const auto image = decodePng(read(0, std::string::npos));
    if (!image) return image.failure();
    take(0, *image);
    return std::nullopt;
}

std::string encodePng(const Image& image) {
    auto straight = image.pixels;
    for (auto pixel = straight.begin(); pixel != straight.end(); pixel += channels) {
        // Undoes the premultiplying with rounding: 100 at alpha 128 gives (25500 + 64) / 128 =
        // 199, so a colour that began as 200 can come back slightly off. Alpha 0 would divide by
        // zero, and the clamp catches a colour greater than its alpha.
        const unsigned alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = std::min((pixel[i] * 255 + alpha / 2) / alpha, 255u);
    }
    std::string file;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &file, image.width, image.height, channels, straight.data(), 0);
    return file;
}

// A picture without pixels counts as opaque.
bool isOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += channels) {
        if (image.pixels[alpha] != 255) return false;
    }
    return true;
}

std::vector<std::uint16_t> toRgb565(const Image& image) {
    // Scales 0..255 to 0..top with rounding: 200 with a top of 31 gives (6200 + 127) / 255 = 24.
    // Alpha is ignored, so a translucent pixel keeps its premultiplied colour, as if it lay over
    // black.
    const auto nearest = [](unsigned value, unsigned top) { return (value * top + 127) / 255; };
    std::vector<std::uint16_t> words(pixelCount({image.width, image.height}));
    for (std::size_t pixel = 0; pixel < words.size(); ++pixel) {
        const auto* rgb = &image.pixels[channels * pixel];
        words[pixel] =
            static_cast<std::uint16_t>(nearest(rgb[0], 31) << 11 | nearest(rgb[1], 63) << 5 | nearest(rgb[2], 31));
    }
    return words;
}

std::string encodeTextureContainer(const Image& image, const TextureKey& key, PixelFormat format) {
    const std::string rgb565 = format == PixelFormat::rgb565 ? storedRgb565(image) : "";
    // A view into `rgb565` or into the image's own pixels, so both have to stay unchanged until
    // the packing is done.
    const std::span<const std::uint8_t> stored =
        rgb565.empty() ? std::span(image.pixels) : std::span(unsignedBytes(rgb565), rgb565.size());
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> zstd(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_compressionLevel, compressionLevel);
    ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_windowLog, windowLog);
    ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_checksumFlag, 1);
    // ZSTD_compressBound gives the most that the packed data can take, so a single call has room
    // enough.
    std::string packed(ZSTD_compressBound(stored.size()), '\0');
    packed.resize(ZSTD_compress2(zstd.get(), packed.data(), packed.size(), stored.data(), stored.size()));

    std::string header(containerMagic);
    appendWord(header, image.width);
    appendWord(header, image.height);
    // The length before padding, from which the reader works out both the padded length and where
    // the padding starts. The header must be complete before cipher runs, since its four words
    // serve as the initialisation vector.
    appendWord(header, packed.size());
    appendWord(header, format == PixelFormat::rgb565 ? 1 : 0);
    packed.resize(wholeBlocks(packed.size()));
    return header + cipher(MBEDTLS_AES_ENCRYPT, header, packed, key);
}

} // namespace qv
