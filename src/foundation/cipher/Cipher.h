#pragma once

#include <string>
#include <string_view>

// What hides saved values, server messages and level files from a casual look: AES-256-CBC under the build's key,
// with a zero initialisation vector and zero padding. It obscures; it does not secure.
namespace qv::CommonUtils {

// Raw cipher blocks, as in a level file. The plain text ends at its first zero byte; a partial last block is ignored.
std::string encryptBytes(std::string_view text);
std::string decryptBytes(std::string_view bytes);

// The same blocks in base64. What is not base64 deciphers to "".
std::string encrypt(std::string_view text);
std::string decrypt(std::string_view text);

// Base64 alone, which is how players' names travel.
std::string base64Encrypt(std::string_view text);
std::string base64Decrypt(std::string_view text);

} // namespace qv::CommonUtils
