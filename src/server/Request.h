#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Why a request is refused. Throwing it rolls the request's transaction back.
struct BadRequest final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text fields of one request. Every reader checks its field and throws BadRequest.
class Request final {
public:
    // The results of all levels at once take about 13 kB.
    static constexpr std::size_t maxBodySize = 64 * 1024;

    explicit Request(std::string_view body);

    std::string text(std::string_view name) const; // short, and empty when absent
    std::string requiredText(std::string_view name) const;
    std::string base64Text(std::string_view name) const;
    int number(std::string_view name, int max) const;
    std::vector<int> numbers(std::string_view name, int max) const; // as in "3|4|"

private:
    std::string_view field(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> fields;
};

} // namespace qv
