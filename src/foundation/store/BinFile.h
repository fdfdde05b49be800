#pragma once

#include <string>
#include <string_view>

namespace qv::CommonUtils {

// The text of an encrypted asset, such as a level; empty when the file is missing.
std::string getBinFileContents(std::string_view path);

} // namespace qv::CommonUtils
