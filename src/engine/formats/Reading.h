#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Result.h"

// What the readers of text formats have in common.
namespace qv {

inline constexpr int maxNesting = 32;       // keeps the recursive readers off the end of the stack
inline constexpr float maxMagnitude = 1e6f; // of coordinates and counts, so that their sums and products stay sane

// "line 12: reason", for the line that holds the byte at `offset`.
Failure failureAt(std::string_view text, std::ptrdiff_t offset, std::string_view reason);

std::string_view trimmed(std::string_view text);

// Nothing unless the whole text is one finite number.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    text = trimmed(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Reads up to numbers.size() numbers within maxMagnitude, parted by spaces. Answers how many; 0 for any other text.
std::size_t parseNumbers(std::string_view text, std::span<float> numbers);

} // namespace qv
