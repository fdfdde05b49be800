#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Stored values and server messages are texts: decimal numbers, and fields separated by "|".
namespace qv {

// The decimal number that the text begins with; nothing when there is none or it does not fit.
template <class Number = int>
std::optional<Number> leadingNumber(std::string_view text) {
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}

// Exactly `count` fields, the last of which takes the rest; none when separators are missing.
std::vector<std::string_view> splitFields(std::string_view record, std::size_t count);

// Numbers as in "3|4|". Pieces that are not numbers are skipped.
std::vector<int> splitNumbers(std::string_view text);
std::string joinNumbers(std::span<const int> numbers);

} // namespace qv
