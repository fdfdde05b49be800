#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/formats/PropertyList.h"
#include "foundation/store/Records.h"

namespace qv {

namespace StoreGroup {
inline constexpr std::string_view base = "Base";
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view passed = "Passed";
inline constexpr std::string_view course = "Course";
} // namespace StoreGroup

// A list value holds texts that are each encrypted by itself.
ValueList encryptEach(const std::vector<std::string>& texts);
std::vector<std::string> decryptEach(const Value& list); // without the empty ones

// One key of the store, read and written as what it holds. See InfoUtils for how the ways of writing differ.
struct StoredValue {
    std::string_view group;
    std::string_view key;

    Value value() const;
    std::string text() const;
    std::vector<std::string> texts() const { return decryptEach(value()); }
    template <class Number = int>
    std::optional<Number> number() const {
        return leadingNumber<Number>(text());
    }

    bool setValue(Value value) const;
    bool setText(std::string_view text) const;
    bool setNumber(std::int64_t number) const { return setText(std::to_string(number)); }

    bool commitValue(Value value) const;
    bool commitText(std::string_view text) const;
    bool commitNumber(std::int64_t number) const { return commitText(std::to_string(number)); }
};

} // namespace qv
