/*
 * Replaces {placeholders} in one pass from left to right. The output doubles as the workspace:
 * each closing brace takes the text since the latest open one, has resolve() turn it into a value
 * and puts that in its place. Values from the member's map are expanded in turn, with a depth that
 * stops endless recursion.
 */
#include "bake/pictures/Placeholders.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/formats/Reading.h"

namespace qv::bake {
namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

Result<std::string> interpolate(std::string_view range, const Placeholders& member) {
    const auto stops = split(range, "..");
    const auto legs = stops.size() - 1;
    // For "0..10..0" in frame 4 of 5 the place is 2 * 3 / 4 = 1.5: leg 1, halfway from 10 to 0,
    // gives 5. A single frame gets the first stop, as the divisor is never below 1.
    const double place = static_cast<double>(legs) * (member.frame - 1) / std::max(member.frames - 1, 1);
    // In the last frame the place equals the number of legs, which would be one leg too far.
    const auto leg = std::min(static_cast<std::size_t>(place), legs - 1);
    const auto from = parseNumber<double>(stops[leg]);
    const auto to = parseNumber<double>(stops[leg + 1]);
    if (!from || !to) return Failure{fmt::format("{{{}}} is not a range of numbers", range)};
    return fmt::format("{:g}", std::round(std::lerp(*from, *to, place - static_cast<double>(leg)) * 1e4) / 1e4);
}

Result<std::string> resolve(std::string_view inner, const Placeholders& member, int depth) {
    // Named values come first, so an attribute called "n" hides the frame number.
    if (const auto value = member.values.find(inner); value != member.values.end()) {
        return member.expand(value->second, depth + 1);
    }
    if (inner == "n") return std::to_string(member.frame);
    if (const auto entries = split(inner, "|"); entries.size() > 1) {
        // "{a|b|c}" gives b in frame 2. Entries beyond the last frame go unused, but a frame
        // without one fails.
        if (member.frame <= std::ssize(entries)) return std::string(entries[member.frame - 1]);
        return Failure{fmt::format("{{{}}} has no entry for frame {}", inner, member.frame)};
    }
    // A colon marks a style rule such as {fill:red}, which gets its braces back.
    if (inner.find(':') != inner.npos) return fmt::format("{{{}}}", inner);
    if (inner.find("..") != inner.npos) return interpolate(inner, member);
    return Failure{fmt::format("{{{}}} has no value", inner)};
}

} // namespace

Result<std::string> Placeholders::expand(std::string_view text, int depth) const {
    if (depth > maxNesting) return Failure{fmt::format("\"{}\" is defined by itself", text)};
    std::string expanded;
    std::vector<std::size_t> openings;
    for (char letter : text) {
        if (letter == '{') openings.push_back(expanded.size());
        // A closing brace with no partner is ordinary text.
        if (letter != '}' || openings.empty()) {
            expanded += letter;
            continue;
        }
        const auto value = resolve(std::string_view(expanded).substr(openings.back() + 1), *this, depth);
        if (!value) return value.failure();
        // The value is not scanned again, so braces given back by resolve() stay. In frame 2,
        // "{x{n}}" first becomes "{x2" and then the value of x2.
        expanded.replace(openings.back(), expanded.npos, *value);
        openings.pop_back();
    }
    return expanded;
}

} // namespace qv::bake
