/*
 * Helpers for the text format readers: one turns a byte offset into a message with a line number,
 * the others trim text and read lists of numbers.
 */
#include "engine/formats/Reading.h"

#include <algorithm>

#include <fmt/core.h>

namespace qv {
namespace {

constexpr std::string_view spaces = " \t\r\n";

} // namespace

Failure failureAt(std::string_view text, std::ptrdiff_t offset, std::string_view reason) {
    // A negative offset counts as 0 and one past the end takes in the whole text, so either still
    // gives a line.
    const auto before = text.substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return {fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, reason)};
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(spaces);
    if (first == text.npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(spaces) + 1 - first);
}

std::size_t parseNumbers(std::string_view text, std::span<float> numbers) {
    std::size_t count = 0;
    while (!(text = trimmed(text)).empty()) {
        const auto word = text.substr(0, text.find_first_of(spaces));
        const auto number = parseNumber<float>(word);
        // One bad word voids the whole list: with room for two numbers, "1 2 3" gives 0 and not 2.
        if (count == numbers.size() || !number || std::abs(*number) > maxMagnitude) return 0;
        numbers[count++] = *number;
        text.remove_prefix(word.size());
    }
    return count;
}

} // namespace qv
