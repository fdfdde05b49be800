#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace qv::bake {

namespace fs = std::filesystem;
using Failures = std::vector<Failure>;

// Sums up everything that a baked file depends on.
struct Digest {
    std::uint64_t value = 0;

    Digest& add(std::string_view bytes);
};

// A file and what it holds. Its failures read "path: line 12: reason".
struct Source {
    fs::path path;
    std::string text;

    Failure failure(const Failure& cause) const;
    Failure failureAt(std::size_t offset, std::string_view reason) const;
    Failure failureNear(std::string_view excerpt, std::string_view reason) const;
};

Result<Source> readSource(const fs::path& path);

// Every file with that extension under the folder, which need not exist, in the order of their paths.
std::vector<Source> readSources(const fs::path& folder, std::string_view extension, Failures& failures);

// Makes the folder if need be. A running game never sees half a file.
std::optional<Failure> replaceFile(const fs::path& path, std::string_view bytes);

} // namespace qv::bake
