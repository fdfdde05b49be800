/*
 * Expands one JSON source into one timeline per variant. The variants are read first; then the
 * whole text is filled in for each, parsed, checked for unknown pictures and written out
 * compactly. One bad variant fails the whole file. Failures are placed in the filled text, whose
 * lines match those of the source.
 */
#include "bake/data/Timelines.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace qv::bake {
namespace {

constexpr std::string_view variantsKey = "\"variants\"";

Result<std::vector<Placeholders>> readVariants(const Source& source, const rapidjson::Value& list) {
    // Made up front because every way out below returns the same failure.
    const auto malformed = source.failureNear(variantsKey, "each variant must be an object of texts, with a name");
    if (!list.IsArray() || list.Empty()) return malformed;
    std::vector<Placeholders> variants;
    for (const auto& entry : list.GetArray()) {
        if (!entry.IsObject() || !entry.HasMember("name")) return malformed;
        auto& variant = variants.emplace_back();
        for (const auto& [key, value] : entry.GetObject()) {
            if (!value.IsString()) return malformed;
            variant.values[key.GetString()] = value.GetString();
        }
    }
    return variants;
}

// Expands what stands between quotes and leaves every line where it is, so that later faults are placed rightly.
Result<Source> expandTexts(const Source& source, const Placeholders& variant) {
    Source expanded{source.path};
    const std::string_view text = source.text;
    bool quoted = false;
    for (std::size_t start = 0; start < text.size(); quoted = !quoted) {
        // Each piece runs up to and including the next quote, and the pieces alternate. {"a":
        // "{name}"} splits into {" then a" then : " then {name}" then }, and only the second and
        // fourth are expanded. The braces of the JSON itself are thus never taken for
        // placeholders, while keys are filled in like values.
        const auto piece = text.substr(start, std::min(text.find('"', start), text.size()) - start + 1);
        const auto filled = quoted ? variant.expand(piece) : std::string(piece);
        if (!filled) return source.failureAt(start, filled.failure().reason);
        expanded.text += *filled;
        start += piece.size();
    }
    return expanded;
}

// Searches nested parts too. The result points into the parts, so they must outlive it; null means
// that every picture is known.
const std::string* unknownPicture(const std::vector<TimelineData::Part>& parts, const Gallery& gallery) {
    for (const auto& part : parts) {
        for (const auto& key : part.picture) {
            if (!gallery.pictures().contains(key.value)) return &key.value;
        }
        if (const auto* name = unknownPicture(part.parts, gallery)) return name;
    }
    return nullptr;
}

std::string compact(const std::string& json) {
    rapidjson::Document document;
    // EraseMember needs an object, so this is called only on text that parseTimeline has accepted.
    // The list of variants has done its work and is not baked.
    document.Parse(json.c_str()).EraseMember("variants");
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}

Result<BakedTimeline> bakeVariant(const Source& family, const Placeholders& variant, const Gallery& gallery) {
    const auto source = expandTexts(family, variant);
    if (!source) return source.failure();
    auto data = parseTimeline(source->text);
    if (!data) return source->failure(data.failure());
    if (const auto* name = unknownPicture(data->parts, gallery)) {
        // Searched in the filled text, since a name built from placeholders does not occur in the
        // family's.
        return source->failureNear('"' + *name + '"', fmt::format("there is no picture \"{}\"", *name));
    }
    return BakedTimeline{compact(source->text), std::move(*data)};
}

} // namespace

Result<std::map<std::string, BakedTimeline>> expandTimelines(const Source& source, const Gallery& gallery) {
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(source.text.c_str()).HasParseError()) {
        return source.failureAt(document.GetErrorOffset(), GetParseError_En(document.GetParseError()));
    }
    // Without a list there is one variant, named after the file: intro.json gives "intro".
    Result variants = std::vector{Placeholders{{{"name", source.path.stem()}}}};
    if (document.IsObject() && document.HasMember("variants")) variants = readVariants(source, document["variants"]);
    if (!variants) return variants.failure();

    std::map<std::string, BakedTimeline> timelines;
    for (const auto& variant : *variants) {
        const auto name = variant.expand("{name}");
        // A repeated name would overwrite the timeline already made under it.
        if (!name || timelines.contains(*name))
            return source.failureNear(variantsKey, "each variant needs its own name");
        auto timeline = bakeVariant(source, variant, gallery);
        if (!timeline) return timeline.failure();
        timelines[*name] = std::move(*timeline);
    }
    return timelines;
}

} // namespace qv::bake
