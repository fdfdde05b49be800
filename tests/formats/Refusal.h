/*
 * Helpers for the format tests: expectRefusals runs a parser over bad inputs and looks for a given
 * text in each failure's reason, while repeated and plist build such inputs.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

namespace qv::test {

struct Refusal {
    std::string input;
    std::string reason;
};

void expectRefusals(auto parse, std::initializer_list<Refusal> cases) {
    for (const auto& [input, reason] : cases) {
        const auto result = parse(input);
        // Some inputs run to over a million characters, so a failure prints just their beginning.
        EXPECT_FALSE(result) << input.substr(0, 200);
        EXPECT_THAT(result.failure().reason, testing::HasSubstr(reason)) << input.substr(0, 200);
    }
}

inline std::string repeated(std::string_view text, int times) {
    std::string whole;
    while (times-- > 0) whole += text;
    return whole;
}

inline std::string plist(const std::string& entries) {
    return "<plist><dict>\n" + entries + "</dict></plist>";
}

} // namespace qv::test
