/*
 * Splits and joins the "|" separated texts in which records and number lists are kept.
 */
#include "foundation/store/Records.h"

#include <algorithm>

namespace qv {

std::vector<std::string_view> splitFields(std::string_view record, std::size_t count) {
    std::vector<std::string_view> fields;
    // With a count of 3, "a|b|c|d" gives "a", "b" and "c|d", while "a|b" gives nothing. The fields
    // are views, so the record's text must outlive them.
    while (fields.size() + 1 < count) {
        const auto separator = record.find('|');
        if (separator == record.npos) return {};
        fields.push_back(record.substr(0, separator));
        record.remove_prefix(separator + 1);
    }
    fields.push_back(record);
    return fields;
}

std::vector<int> splitNumbers(std::string_view text) {
    std::vector<int> numbers;
    while (!text.empty()) {
        const auto piece = text.substr(0, text.find('|'));
        if (const auto number = leadingNumber(piece)) numbers.push_back(*number);
        // The last piece may lack a separator: for "4" the step would be 2, past the end, so it is
        // cut to 1.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return numbers;
}

std::string joinNumbers(std::span<const int> numbers) {
    std::string text;
    for (int number : numbers) text += std::to_string(number) + '|';
    return text;
}

} // namespace qv
