/*
 * Checks the text cipher against known results and in round trips, and then the reading of
 * encrypted data files. Bad input gives an empty string, not an error.
 */
#include "foundation/cipher/Cipher.h"
#include "foundation/store/BinFile.h"
#include "support/InterfaceTest.h"

namespace qv {
namespace {

using namespace CommonUtils;

// The expected texts come from `openssl enc -aes-256-cbc -nopad`.
TEST(Cipher, AgreesWithOpenssl) {
    if (settings::cipherText != "qualbering-dev-key-001") GTEST_SKIP() << "made with the development key";
    // Sixteen characters fill one block and give 16 bytes, so no padding block is added. The 29
    // characters below are filled up to 32.
    EXPECT_EQ(encrypt("hello 0123456789"), "XVcEzAwz/eDg6GM9cGVPYg==");
    EXPECT_EQ(encrypt("a text of more than one block"), "jwqPA1u4A0ZmX21vvVT2jb4B4gfLa/X0EmoqojR8W0M=");
}

TEST(Cipher, RoundTripsEveryLengthAndShrugsAtRubbish) {
    // Grows byte by byte from 0 to 49, crossing three block borders and often ending in the middle
    // of the two-byte é.
    for (std::string text; text.size() < 50; text += "é!"[text.size() % 3]) {
        EXPECT_EQ(decrypt(encrypt(text)), text);
        EXPECT_EQ(base64Decrypt(base64Encrypt(text)), text);
    }
    EXPECT_EQ(encrypt(""), "");
    EXPECT_EQ(decrypt("not base64!"), "");
    // Valid Base64, but five bytes are not a whole block.
    EXPECT_EQ(decrypt(base64Encrypt("short")), "");
}

using BinFile = test::InterfaceTest;

TEST_F(BinFile, IsOneChainWhosePartialTailIsIgnored) {
    const std::string text(160, 'x');
    // Ten whole blocks, then four bytes that can't form another.
    device.files.putAsset("data/sample.bin", encryptBytes(text) + "tail");
    EXPECT_EQ(getBinFileContents("sample.bin"), text);
    EXPECT_EQ(getBinFileContents("missing.bin"), "");
}

} // namespace
} // namespace qv
