/*
 * Reads a timeline's JSON into a tree of parts with key frame tracks. parseTimeline parses the
 * text, then readMembers walks the objects and passes each member except "parts" to the readField
 * for its owner, which picks the read overload by the field's type. Any value out of range and any
 * unknown name stops the walk. The name at fault travels back up as a pointer, from which
 * parseTimeline works out the line.
 */
#include "engine/formats/TimelineData.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/formats/Reading.h"

namespace qv {
namespace {

using Json = rapidjson::Value;
using Part = TimelineData::Part;

struct NamedEase {
    std::string_view name;
    Ease ease;
};

// The empty name serves keys that give a frame and no ease.
constexpr NamedEase eases[] = {
    {"", Ease::SineInOut}, {"smooth", Ease::SineInOut}, {"linear", Ease::Linear}, {"step", Ease::Step},
    {"in", Ease::SineIn},  {"out", Ease::SineOut},      {"backIn", Ease::BackIn}, {"backOut", Ease::BackOut},
};

std::string_view textOf(const Json& json) {
    return {json.GetString(), json.GetStringLength()};
}

bool read(const Json& json, std::string& text) {
    if (!json.IsString()) return false;
    text = textOf(json);
    return true;
}

bool read(const Json& json, float& number) {
    // The range is tested on the double, before the value is narrowed to a float. Put as a negated
    // <=, the test would refuse a NaN too.
    if (!json.IsNumber() || !(std::abs(json.GetDouble()) <= maxMagnitude)) return false;
    number = json.GetFloat();
    return true;
}

bool read(const Json& json, int& number) {
    // Taken as a double, because std::abs of the smallest int overflows.
    if (!json.IsInt() || std::abs(json.GetDouble()) > maxMagnitude) return false;
    number = json.GetInt();
    return true;
}

// One number stands for both.
bool read(const Json& json, Vec2& pair) {
    if (!json.IsArray()) return read(json, pair.x) && read(json, pair.y);
    return json.Size() == 2 && read(json[0], pair.x) && read(json[1], pair.y);
}

bool read(const Json& json, Color& color) {
    const auto isByte = [](const Json& channel) { return channel.IsUint() && channel.GetUint() <= 255; };
    if (!json.IsArray() || json.Size() != 3 || !std::all_of(json.Begin(), json.End(), isByte)) return false;
    const auto byte = [&](int i) { return static_cast<std::uint8_t>(json[i].GetUint()); };
    color = {byte(0), byte(1), byte(2)};
    return true;
}

bool read(const Json& json, Blend& blend) {
    blend = json.IsTrue() ? Blend::Additive : Blend::Normal;
    return json.IsBool();
}

template <class T>
bool readKey(std::string_view name, const Json& json, TimelineData::Key<T>& key) {
    // A key's name is a frame and perhaps an ease: "30 backIn" gives frame 30 with Ease::BackIn,
    // and "30" alone leaves an empty ease name, which finds Ease::SineInOut. As the name is cut at
    // the first space, one that starts with a space has no frame and fails.
    const auto number = name.substr(0, name.find(' '));
    const auto frame = parseNumber<int>(number);
    const auto* named = std::ranges::find(eases, trimmed(name.substr(number.size())), &NamedEase::name);
    if (!frame || *frame < 0 || *frame > maxMagnitude || named == std::end(eases)) return false;
    key.frame = *frame;
    key.ease = named->ease;
    return read(json, key.value);
}

template <class T>
bool read(const Json& json, TimelineData::Track<T>& track) {
    // A member that comes twice replaces its track instead of adding to it.
    track.clear();
    // A plain value becomes a single key at frame 0, which sample holds for the whole timeline. An
    // empty object leaves the track empty, and so the sprite's default.
    if (!json.IsObject()) return read(json, track.emplace_back().value);
    for (const auto& member : json.GetObject()) {
        if (!readKey(textOf(member.name), member.value, track.emplace_back())) return false;
    }
    // Members may stand in any order, but sample needs ascending frames. Sorting also brings equal
    // frames side by side, so that the next line can refuse a pair such as "10" and "10 linear".
    std::ranges::sort(track, {}, &TimelineData::Key<T>::frame);
    return std::ranges::adjacent_find(track, {}, &TimelineData::Key<T>::frame) == track.end();
}

bool readField(std::string_view name, const Json& json, Part& part) {
    if (name == "name") return read(json, part.name);
    if (name == "anchor") return read(json, part.anchor);
    if (name == "color") return read(json, part.color);
    if (name == "additive") return read(json, part.blend);
    if (name == "z") return read(json, part.z);
    if (name == "picture") return read(json, part.picture);
    if (name == "position") return read(json, part.position);
    if (name == "scale") return read(json, part.scale);
    if (name == "rotation") return read(json, part.rotation);
    if (name == "opacity") return read(json, part.opacity);
    // An unknown name is an error, so a misspelt field does not pass unnoticed.
    return false;
}

bool readField(std::string_view name, const Json& json, TimelineData& timeline) {
    if (name == "variants") return true; // meant for the baker
    return name == "lastFrame" && read(json, timeline.lastFrame) && timeline.lastFrame >= 0;
}

// Reads a timeline or a part. Answers with the name of the first member that it cannot use, or null.
template <class Owner>
const Json* readMembers(const Json& object, Owner& owner, int depth) {
    // The bindings refer to the document's own members, so the returned pointer to a name holds as
    // long as the document does.
    for (const auto& [name, json] : object.GetObject()) {
        if (textOf(name) != "parts") {
            if (!readField(textOf(name), json, owner)) return &name;
            continue;
        }
        // The timeline is at depth 0 and its parts at depth 1, so a part at depth 32 may not have
        // a "parts" member, not even an empty one.
        if (!json.IsArray() || depth == maxNesting) return &name;
        for (const auto& part : json.GetArray()) {
            if (!part.IsObject()) return &name;
            // The recursion adds only to the new part's own list, so the reference to that part
            // stays valid meanwhile.
            if (const auto* fault = readMembers(part, owner.parts.emplace_back(), depth + 1)) return fault;
        }
    }
    return nullptr;
}

} // namespace

Result<TimelineData> parseTimeline(std::string_view json) {
    // Parsed in place, a member's name points into the buffer and so tells its line.
    std::string buffer(json);
    // Declared after the buffer and so destroyed before it, as its strings point into the buffer.
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested text cannot exhaust the stack before
    // readMembers gets to check the depth.
    if (document.ParseInsitu<rapidjson::kParseIterativeFlag>(buffer.data()).HasParseError()) {
        return failureAt(json, document.GetErrorOffset(), GetParseError_En(document.GetParseError()));
    }
    if (!document.IsObject()) return failureAt(json, 0, "expected an object");

    TimelineData timeline;
    if (const auto* name = readMembers(document, timeline, 0)) {
        // Parsing in place overwrites parts of the buffer but moves no name's start, so the offset
        // also fits the untouched json, where the line breaks are counted.
        return failureAt(json, name->GetString() - buffer.data(),
                         fmt::format("\"{}\" is unknown or malformed", textOf(*name)));
    }
    return timeline;
}

} // namespace qv
