/*
 * Reads a level in steps, its text, then its tilesets put inline, then the parsing, and stops at
 * the first failure; it also parses level ranges.
 */
#include "playtest/play/LevelSource.h"

#include <fmt/core.h>

#include "bake/data/Levels.h"
#include "engine/formats/Reading.h"

namespace qv::playtest {

Result<LevelFile> readLevelSource(const std::filesystem::path& path) {
    const auto source = bake::readSource(path);
    if (!source) return source.failure();
    const auto text = bake::inlineTilesets(*source, bake::readSource);
    if (!text) return text.failure();
    auto file = parseLevel(*text);
    if (!file) return source->failure(file.failure());
    return file;
}

Result<LevelRange> parseLevelRange(std::string_view text) {
    // Without a dash this is npos, so the substring below is the whole text and "12" becomes 12 to
    // 12.
    const auto dash = text.find('-');
    const auto first = parseNumber<int>(text.substr(0, dash));
    const auto last = dash == text.npos ? first : parseNumber<int>(text.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first)
        return Failure{fmt::format("\"{}\" is neither a level, from 1, nor a range such as 1-10", text)};
    return LevelRange{*first, *last};
}

} // namespace qv::playtest
