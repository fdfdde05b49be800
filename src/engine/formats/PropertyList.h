#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace qv {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

// What a property list can hold. Asked for another type than its own, a value answers with an empty one.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList, ValueMap>;

    Value() = default;
    Value(bool flag) : held(flag) {}
    Value(int number) : held(std::int64_t{number}) {}
    Value(std::int64_t number) : held(number) {}
    Value(double number) : held(number) {}
    Value(const char* text) : held(std::string(text)) {}
    Value(std::string text) : held(std::move(text)) {}
    Value(ValueList list) : held(std::move(list)) {}
    Value(ValueMap map) : held(std::move(map)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(held); }
    bool asBool() const;
    double asNumber() const; // an integer or a real
    const std::string& asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;
    const Variant& variant() const { return held; }

    bool operator==(const Value& other) const;

private:
    Variant held;
};

// The null value when the key is absent.
const Value& lookUp(const ValueMap& map, std::string_view key);

// XML property lists whose root is one dictionary.
Result<ValueMap> parsePropertyList(std::string_view xml);
std::string writePropertyList(const ValueMap& root);

} // namespace qv
