/*
 * Converts between XML property lists and trees of Value. Reading goes down from parsePropertyList
 * through readMap, readList and readValue, which pass the first failure straight up, so a caller
 * gets the whole tree or none of it. Writing walks the tree with std::visit, each Appender adding
 * to one parent element. The two are not exact mirrors: data and date are read as plain text and
 * written back as strings, and nulls and non-finite numbers are dropped.
 */
#include "engine/formats/PropertyList.h"

#include <fmt/format.h>

#include "engine/formats/Reading.h"
#include "engine/formats/Xml.h"

namespace qv {
namespace {

// The empty value is static, so the reference stays valid after the return. A reference to a held
// value lasts only as long as that value does.
template <class T>
const T& heldOrEmpty(const Value::Variant& held) {
    static const T empty{};
    const auto* value = std::get_if<T>(&held);
    return value ? *value : empty;
}

// Skips text and comments between elements. At the end of the siblings it gives a null node, which
// stops the callers' loops.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

Result<Value> readValue(const XmlSource& source, pugi::xml_node node, int depth);

Result<ValueMap> readMap(const XmlSource& source, pugi::xml_node dict, int depth) {
    ValueMap map;
    // Takes two elements a round, a key and its value, so the step to the next key is made in the
    // body. A key without a value is a failure; of two equal keys the later one wins.
    for (auto key = elementFrom(dict.first_child()); key;) {
        const auto node = elementFrom(key.next_sibling());
        if (!isNamed(key, "key") || !node) return source.failure(key, "expected a key and its value");
        auto value = readValue(source, node, depth + 1);
        if (!value) return value.failure();
        // Our own files are sorted, which makes the hint right.
        map.insert_or_assign(map.end(), key.child_value(), std::move(*value));
        key = elementFrom(node.next_sibling());
    }
    return map;
}

Result<ValueList> readList(const XmlSource& source, pugi::xml_node array, int depth) {
    ValueList list;
    for (auto node = elementFrom(array.first_child()); node; node = elementFrom(node.next_sibling())) {
        auto value = readValue(source, node, depth + 1);
        if (!value) return value.failure();
        list.push_back(std::move(*value));
    }
    return list;
}

template <class T>
Result<T> readNumber(const XmlSource& source, pugi::xml_node node) {
    if (const auto number = parseNumber<T>(node.child_value())) return *number;
    return source.failure(node, "malformed number");
}

// Wraps a typed result in a Value and passes a failure on unchanged.
template <class T>
Result<Value> asValue(Result<T> result) {
    if (!result) return result.failure();
    return Value(std::move(*result));
}

Result<Value> readValue(const XmlSource& source, pugi::xml_node node, int depth) {
    // Bounds the recursion, so that a deeply nested file fails cleanly instead of using up the
    // stack. The root dictionary is at depth 0 and its values at 1.
    if (depth > maxNesting) return source.failure(node, "nested too deeply");
    const std::string_view type = node.name();
    if (type == "string" || type == "data" || type == "date") return Value(node.child_value());
    if (type == "dict") return asValue(readMap(source, node, depth));
    if (type == "array") return asValue(readList(source, node, depth));
    if (type == "integer") return asValue(readNumber<std::int64_t>(source, node));
    if (type == "real") return asValue(readNumber<double>(source, node));
    if (type == "true" || type == "false") return Value(type == "true");
    return source.failure(node, fmt::format("<{}> is not a value", type));
}

// Appends a value to its parent. What the format cannot hold is left out, so that the rest stays readable.
struct Appender {
    pugi::xml_node parent;

    // asNumber gives 0 for whatever is not a number, so the finite test turns away infinities and
    // NaN only.
    static bool fits(const Value& value) { return !value.isNull() && std::isfinite(value.asNumber()); }
    void leaf(const char* type, const std::string& text) { parent.append_child(type).text().set(text.c_str()); }

    // std::visit needs an overload for each alternative; inside lists and dictionaries `fits` has
    // already kept nulls out.
    void operator()(std::monostate) {}
    void operator()(bool flag) { parent.append_child(flag ? "true" : "false"); }
    void operator()(std::int64_t number) { leaf("integer", fmt::to_string(number)); }
    // The element's name keeps the type: a whole number written as "real" is read back as a
    // double.
    void operator()(double number) { leaf("real", fmt::to_string(number)); }
    void operator()(const std::string& text) { leaf("string", text); }

    void operator()(const ValueList& list) {
        Appender items{parent.append_child("array")};
        for (const auto& value : list) {
            // Dropping an item moves the later ones up: 1, null, 2 is read back as 1, 2.
            if (fits(value)) std::visit(items, value.variant());
        }
    }

    void operator()(const ValueMap& map) {
        Appender entries{parent.append_child("dict")};
        for (const auto& [key, value] : map) {
            // Decided before the key is written, as a key without its value would make readMap
            // refuse the file.
            if (!fits(value)) continue;
            entries.leaf("key", key);
            std::visit(entries, value.variant());
        }
    }
};

} // namespace

bool Value::asBool() const {
    return heldOrEmpty<bool>(held);
}

double Value::asNumber() const {
    // Integers beyond 2^53 may be rounded here. A bool is not taken for a number and gives 0.
    const auto* integer = std::get_if<std::int64_t>(&held);
    return integer ? static_cast<double>(*integer) : heldOrEmpty<double>(held);
}

const std::string& Value::asString() const {
    return heldOrEmpty<std::string>(held);
}

const ValueList& Value::asList() const {
    return heldOrEmpty<ValueList>(held);
}

const ValueMap& Value::asMap() const {
    return heldOrEmpty<ValueMap>(held);
}

// Types count as well: the integer 1 and the real 1.0 are not equal.
bool Value::operator==(const Value& other) const {
    return held == other.held;
}

const Value& lookUp(const ValueMap& map, std::string_view key) {
    // Shared by all failed lookups, so a reference can be returned without adding the key to the
    // map.
    static const Value null;
    const auto found = map.find(key);
    return found == map.end() ? null : found->second;
}

Result<ValueMap> parsePropertyList(std::string_view xml) {
    const XmlSource source(xml);
    const auto plist = source.root("plist");
    if (!plist) return plist.failure();
    // Only the first element under the root is read, and it has to be the dictionary.
    const auto dict = elementFrom(plist->first_child());
    if (!isNamed(dict, "dict")) return source.failure(*plist, "expected <dict>");
    return readMap(source, dict, 0);
}

std::string writePropertyList(const ValueMap& root) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    Appender{plist}(root);
    return writeXml(document, pugi::format_indent);
}

} // namespace qv
