/*
 * Compares string tables by their keys and by the printf arguments in their texts. Each file is
 * first read into a table that remembers where every key stands; then each table is held against
 * the next and the last against the first. A table that cannot be read ends the check with its
 * failure alone, since the comparison needs them all.
 */
#include "bake/data/StringTables.h"

#include <map>

#include <fmt/core.h>

#include "engine/formats/PropertyList.h"
#include "engine/formats/Reading.h"
#include "engine/formats/Xml.h"

namespace qv::bake {
namespace {

// The conversion letter of each argument, so "%d %s" and "%2$s %1$d" agree.
using Arguments = std::map<int, char>;

struct Entry {
    std::size_t offset;
    Arguments arguments;
};

using Table = std::map<std::string, Entry>;

// Width, precision and length are skipped, so "%5.2f" and "%f" give the same {1: f}. "%%" and the
// percent sign in "50% done" are followed by no conversion letter and count for nothing.
Arguments argumentsOf(std::string_view text) {
    constexpr std::string_view modifiers = "0123456789$.+-#lz";
    constexpr std::string_view conversions = "cdfgisux";
    Arguments arguments;
    for (std::size_t percent; (percent = text.find('%')) != text.npos;) {
        const auto end = text.find_first_not_of(modifiers, percent + 1);
        if (end == text.npos) break;
        if (conversions.find(text[end]) != conversions.npos) {
            const auto middle = text.substr(percent + 1, end - percent - 1);
            const auto dollar = middle.find('$');
            const auto position = dollar == middle.npos ? std::nullopt : parseNumber<int>(middle.substr(0, dollar));
            // Without a "$" position the argument takes the next number: in "%d %s" the s finds
            // one entry and becomes 2.
            arguments[position.value_or(static_cast<int>(arguments.size()) + 1)] = text[end];
        }
        // Skipping the closing character too keeps the second sign of "%%" from starting a
        // conversion.
        text.remove_prefix(end + 1);
    }
    return arguments;
}

Result<Table> readTable(const Source& source) {
    const auto texts = parsePropertyList(source.text);
    if (!texts) return source.failure(texts.failure());

    Table table;
    const XmlSource xml(source.text);
    // The keys are walked in the XML itself, where their offsets are known and a repeated key
    // shows up twice.
    for (const auto node : xml.root("plist")->child("dict").children("key")) {
        const std::string key = node.child_value();
        const Entry entry{static_cast<std::size_t>(node.offset_debug()), argumentsOf(lookUp(*texts, key).asString())};
        if (!table.emplace(key, entry).second)
            return source.failureAt(entry.offset, fmt::format("\"{}\" is there twice", key));
    }
    return table;
}

} // namespace

Failures checkStringTables(const std::vector<Source>& sources) {
    std::vector<Table> tables;
    for (const auto& source : sources) {
        auto table = readTable(source);
        if (!table) return {table.failure()};
        tables.push_back(std::move(*table));
    }

    // Each is compared with the next, round the ring.
    Failures failures;
    // A key that some tables have and others lack must vanish at some step of the ring, so
    // neighbours are enough. A single table meets only itself and passes.
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto next = (i + 1) % tables.size();
        for (const auto& [key, entry] : tables[i]) {
            const auto other = tables[next].find(key);
            const bool missing = other == tables[next].end();
            // Placeholders are not compared on the step from last to first. If those two differ,
            // an earlier step has already shown a difference or a missing key.
            if (!missing && (next < i || other->second.arguments == entry.arguments)) continue;
            const auto fault = missing ? "is missing from" : "has other placeholders in";
            failures.push_back(sources[i].failureAt(
                entry.offset, fmt::format("\"{}\" {} {}", key, fault, sources[next].path.string())));
        }
    }
    return failures;
}

} // namespace qv::bake
