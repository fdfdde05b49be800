/*
 * Turns a property list into a SpriteSheet and back. Reading takes the "texture" and "frames"
 * entries and gives up at the first frame it cannot use. Writing puts a frame's eight numbers in
 * the order in which readFrame takes them apart, so the two must change together.
 */
#include "engine/formats/SpriteSheet.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/formats/Image.h"
#include "engine/formats/PropertyList.h"
#include "engine/formats/Reading.h"

namespace qv {
namespace {

// The trimmed picture must fit into the whole one: "2 3 10 20 1 4 12 30" passes, as 1 + 10 <= 12
// and 4 + 20 <= 30, but with 3 for the 1 it fails, as 13 > 12.
std::optional<SpriteSheet::Frame> readFrame(std::string_view text) {
    std::array<float, 8> numbers{};
    if (parseNumbers(text, numbers) != numbers.size()) return std::nullopt;
    if (std::ranges::any_of(numbers, [](float n) { return n < 0 || n > maxImageSide; })) return std::nullopt;
    const auto [x, y, width, height, left, top, sourceWidth, sourceHeight] = numbers;
    if (left + width > sourceWidth || top + height > sourceHeight) return std::nullopt;
    return SpriteSheet::Frame{{x, y, width, height}, {left, top}, {sourceWidth, sourceHeight}};
}

} // namespace

Result<SpriteSheet> parseSpriteSheet(std::string_view xml) {
    const auto root = parsePropertyList(xml);
    if (!root) return root.failure();

    SpriteSheet sheet;
    sheet.textureFile = lookUp(*root, "texture").asString();
    if (sheet.textureFile.empty()) return Failure{"the sheet names no texture"};
    for (const auto& [name, value] : lookUp(*root, "frames").asMap()) {
        const auto frame = readFrame(value.asString());
        if (!frame) return Failure{fmt::format("frame \"{}\" is malformed", name)};
        // The hint saves the search when names arrive in ascending order; in another order the
        // frame still lands in its right place.
        sheet.frames.emplace_hint(sheet.frames.end(), name, *frame);
    }
    return sheet;
}

std::string writeSpriteSheet(const SpriteSheet& sheet) {
    ValueMap frames;
    for (const auto& [name, frame] : sheet.frames) {
        const auto& [rect, offset, source] = frame;
        frames[name] = fmt::format("{} {} {} {} {} {} {} {}", rect.x, rect.y, rect.width, rect.height, offset.x,
                                   offset.y, source.width, source.height);
    }
    return writePropertyList({{"frames", std::move(frames)}, {"texture", sheet.textureFile}});
}

} // namespace qv
