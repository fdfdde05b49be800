/*
 * Reads source files, places failures in them, sums up digests and writes outputs. Paths are
 * normalised and lists sorted on reading, so that lookups by path and digests over several files
 * do not depend on the order in which the folder is listed.
 */
#include "bake/kitchen/Source.h"

#include <algorithm>
#include <fstream>

#include "engine/formats/Reading.h"

namespace qv::bake {

Digest& Digest::add(std::string_view bytes) {
    constexpr std::uint64_t oddMultiplier = 0x9e3779b97f4a7c15; // makes the order count
    // From zero, adding a then b gives hash(a) * m + hash(b), and the other order gives another
    // sum. Overflow simply wraps round.
    value = value * oddMultiplier + std::hash<std::string_view>{}(bytes);
    return *this;
}

Failure Source::failure(const Failure& cause) const {
    return {path.string() + ": " + cause.reason};
}

Failure Source::failureAt(std::size_t offset, std::string_view reason) const {
    // Unqualified, the name would find this member instead of the free function.
    return failure(qv::failureAt(text, static_cast<std::ptrdiff_t>(offset), reason));
}

Failure Source::failureNear(std::string_view excerpt, std::string_view reason) const {
    // If the excerpt is not there, npos is passed on and becomes -1 in the cast.
    return failureAt(text.find(excerpt), reason);
}

Result<Source> readSource(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    Source source{path.lexically_normal(), std::string(error ? 0 : size, '\0')};
    // Reading fewer bytes than the size promised also counts as a failure.
    if (error || !std::ifstream(path, std::ios::binary).read(source.text.data(), std::ssize(source.text))) {
        return source.failure({"cannot be read"});
    }
    return source;
}

std::vector<Source> readSources(const fs::path& folder, std::string_view extension, Failures& failures) {
    std::vector<Source> sources;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (!entry.path().native().ends_with(extension)) continue;
        if (auto source = readSource(entry.path())) {
            sources.push_back(std::move(*source));
        } else {
            failures.push_back(source.failure());
        }
    }
    std::ranges::sort(
        sources, {}, [](const Source& source) -> auto& { return source.path.native(); });
    return sources;
}

std::optional<Failure> replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The draft lies beside its target, so the rename stays within one folder.
    const fs::path draft = path.string() + ".new";
    // Flushing brings write errors to light before the old file is replaced.
    if (std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        fs::rename(draft, path, error);
        if (!error) return std::nullopt;
    }
    fs::remove(draft, error);
    return Failure{path.string() + ": cannot be written"};
}

} // namespace qv::bake
