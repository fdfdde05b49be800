#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "foundation/store/Records.h"

namespace qv {

// Reads a value in a server's reply, trusting nothing: whatever has another type than the one asked for is absent.
class ReplyReader final {
public:
    explicit ReplyReader(const std::string& json);

    ReplyReader operator[](const char* member) const;

    bool exists() const { return value != nullptr; }
    bool isObject() const;
    bool isArray() const;

    std::optional<std::string> text() const;
    std::optional<int> integer() const;
    // Counts, scores, levels and times travel as texts that begin with a decimal number, negative ones too.
    template <class Number = int>
    std::optional<Number> numberText() const {
        return leadingNumber<Number>(text().value_or(""));
    }
    // One that the player is shown, as a count, a score or a level: below 0 it counts as absent, as none can be.
    std::optional<int> shownNumberText() const {
        const auto number = numberText();
        return number >= 0 ? number : std::nullopt;
    }
    std::string name() const; // a text in base64; empty when absent

    std::vector<ReplyReader> items() const;
    std::vector<ReplyReader> objects() const; // the items that are objects

private:
    ReplyReader(const ReplyReader& parent, const rapidjson::Value* child);

    std::shared_ptr<const rapidjson::Value> value; // shares the whole document
};

} // namespace qv
