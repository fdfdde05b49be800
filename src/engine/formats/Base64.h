#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard alphabet with "=" padding and no line breaks.
namespace qv {

std::string encodeBase64(std::string_view bytes);
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace qv
