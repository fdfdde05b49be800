/*
 * Turns text into AES blocks or base64 and back. Both directions share runChain, which works in
 * place on whole blocks, so encryptBytes pads its input and decryptBytes trims it beforehand. The
 * length of the text is not stored; decryption finds the end at the first zero byte.
 */
#include "foundation/cipher/Cipher.h"

#include <algorithm>
#include <array>

#include <mbedtls/aes.h>

#include "BuildSettings.h"
#include "engine/formats/Base64.h"

namespace qv::CommonUtils {
namespace {

constexpr std::size_t blockSize = 16;
constexpr unsigned keyBits = 256;

std::string runChain(int direction, std::string blocks) {
    std::array<unsigned char, keyBits / 8> key{};
    // The setting may hold 32 bytes at most; a shorter one leaves the rest of the key zero.
    std::ranges::copy(settings::cipherText, key.begin());
    // The cipher call overwrites this vector as it proceeds, so every run needs a fresh one.
    std::array<unsigned char, blockSize> initialisationVector{};

    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    const auto setKey = direction == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
    setKey(&aes, key.data(), keyBits);
    auto* bytes = reinterpret_cast<unsigned char*>(blocks.data());
    mbedtls_aes_crypt_cbc(&aes, direction, blocks.size(), initialisationVector.data(), bytes, bytes);
    mbedtls_aes_free(&aes);
    return blocks;
}

std::string upToFirstZero(std::string bytes) {
    // Without a zero byte, find gives the largest possible value and min keeps the full size. That
    // happens when the text filled its last block exactly.
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    return bytes;
}

} // namespace

std::string encryptBytes(std::string_view text) {
    std::string padded(text);
    // Rounds up to whole blocks and fills with zeros: 17 bytes become 32, 16 stay 16 and none stay
    // none.
    padded.resize((text.size() + blockSize - 1) / blockSize * blockSize);
    return runChain(MBEDTLS_AES_ENCRYPT, std::move(padded));
}

std::string decryptBytes(std::string_view bytes) {
    bytes.remove_suffix(bytes.size() % blockSize);
    return upToFirstZero(runChain(MBEDTLS_AES_DECRYPT, std::string(bytes)));
}

std::string encrypt(std::string_view text) {
    return encodeBase64(encryptBytes(text));
}

std::string decrypt(std::string_view text) {
    return decryptBytes(decodeBase64(text).value_or(""));
}

std::string base64Encrypt(std::string_view text) {
    return encodeBase64(text);
}

std::string base64Decrypt(std::string_view text) {
    return upToFirstZero(decodeBase64(text).value_or(""));
}

} // namespace qv::CommonUtils
