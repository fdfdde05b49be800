/*
 * Runs both directions through one helper, which gives the mbedtls codec a buffer large enough and
 * cuts it to the length reported.
 */
#include "engine/formats/Base64.h"

#include <mbedtls/base64.h>

namespace qv {
namespace {

using Codec = int (*)(unsigned char*, std::size_t, std::size_t*, const unsigned char*, std::size_t);

std::optional<std::string> convert(Codec codec, std::string_view input, std::size_t room) {
    std::string output(room, '\0');
    std::size_t length = 0;
    if (codec(reinterpret_cast<unsigned char*>(output.data()), room, &length,
              reinterpret_cast<const unsigned char*>(input.data()), input.size()) != 0) {
        return std::nullopt;
    }
    output.resize(length);
    return output;
}

} // namespace

std::string encodeBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the zero that mbedtls puts at the
    // end: 4 bytes need 2 * 4 + 1 = 9.
    return convert(mbedtls_base64_encode, bytes, (bytes.size() + 2) / 3 * 4 + 1).value_or("");
}

std::optional<std::string> decodeBase64(std::string_view text) {
    return convert(mbedtls_base64_decode, text, text.size());
}

} // namespace qv
