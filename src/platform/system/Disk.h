#pragma once

#include <optional>
#include <string>

namespace qv {

std::optional<std::string> readDiskFile(const std::string& path, std::size_t limit = std::string::npos,
                                        std::size_t offset = 0);
bool isDiskFile(const std::string& path);

// share/qualbering/ beside the running program's folder, or as near above that as there is one. Empty without one.
const std::string& installedAssetFolder();

} // namespace qv
