/*
 * Builds a ParticleConfig from a property list by finding each key in the `fields` table, whose
 * entries lead to the `read` overload for the member's type. A `read` returns false for a value it
 * does not take, and parseParticles turns that into a failure that names the key. Settings left
 * out keep their defaults, and the checks on picture, life and rate follow once all keys are in.
 */
#include "engine/formats/ParticleConfig.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/formats/PropertyList.h"
#include "engine/formats/Reading.h"

namespace qv {
namespace {

constexpr int maxParticles = 10000;

// A single number may be written as a number or as a text.
std::size_t numbersOf(const Value& value, std::span<float> numbers) {
    // Written out as text, so that both spellings go through one parser. A value that is neither
    // number nor text reads as an empty text.
    if (std::holds_alternative<std::int64_t>(value.variant()) || std::holds_alternative<double>(value.variant())) {
        return parseNumbers(fmt::to_string(value.asNumber()), numbers);
    }
    return parseNumbers(value.asString(), numbers);
}

bool read(const Value& value, std::string& text) {
    text = value.asString();
    return !text.empty();
}

bool read(const Value& value, Blend& blend) {
    // An unknown word sets Normal here and is then refused by the second comparison.
    blend = value.asString() == "additive" ? Blend::Additive : Blend::Normal;
    return blend == Blend::Additive || value.asString() == "normal";
}

bool read(const Value& value, ParticleConfig::Mode& mode) {
    using enum ParticleConfig::Mode;
    mode = value.asString() == "radius" ? Radius : Gravity;
    return mode == Radius || value.asString() == "gravity";
}

bool read(const Value& value, float& number) {
    return numbersOf(value, {&number, 1}) == 1;
}

bool read(const Value& value, int& count) {
    float number = 0;
    if (!read(value, number)) return false;
    // The fraction is cut off before the range is checked: 2.7 gives 2, while 0.5 gives 0 and is
    // refused.
    count = static_cast<int>(number);
    return count > 0 && count <= maxParticles;
}

bool read(const Value& value, ParticleConfig::Spread& spread) {
    // One number is enough: 24 alone gives a mean of 24 and leaves the variance at 0.
    std::array<float, 2> numbers{};
    if (numbersOf(value, numbers) == 0) return false;
    spread = {numbers[0], numbers[1]};
    return true;
}

bool read(const Value& value, Vec2& vector) {
    std::array<float, 2> numbers{};
    if (numbersOf(value, numbers) != numbers.size()) return false;
    vector = {numbers[0], numbers[1]};
    return true;
}

bool read(const Value& value, Color& color) {
    // Alpha starts at 255, so three numbers give an opaque colour. The range check has to precede
    // the cast, as a float such as 300 has no defined value as a byte.
    std::array<float, 4> numbers{0, 0, 0, 255};
    if (numbersOf(value, numbers) < 3) return false;
    if (std::ranges::any_of(numbers, [](float n) { return n < 0 || n > 255; })) return false;
    const auto byte = [&](int i) { return static_cast<std::uint8_t>(numbers[i]); };
    color = {byte(0), byte(1), byte(2), byte(3)};
    return true;
}

// Gives each member a function of one common type, which lets a plain table hold them all. A
// member of a new type needs its `read` overload above this point.
template <auto field>
bool into(const Value& value, ParticleConfig& config) {
    return read(value, config.*field);
}

struct Field {
    std::string_view key;
    bool (*read)(const Value&, ParticleConfig&);
};

constexpr Field fields[] = {
    {"picture", into<&ParticleConfig::picture>},
    {"blend", into<&ParticleConfig::blend>},
    {"mode", into<&ParticleConfig::mode>},
    {"count", into<&ParticleConfig::count>},
    {"duration", into<&ParticleConfig::duration>},
    {"rate", into<&ParticleConfig::rate>},
    {"life", into<&ParticleConfig::life>},
    {"startSize", into<&ParticleConfig::startSize>},
    {"endSize", into<&ParticleConfig::endSize>},
    {"spin", into<&ParticleConfig::spin>},
    {"angle", into<&ParticleConfig::angle>},
    {"startColor", into<&ParticleConfig::startColor>},
    {"endColor", into<&ParticleConfig::endColor>},
    {"positionVariance", into<&ParticleConfig::positionVariance>},
    {"speed", into<&ParticleConfig::speed>},
    {"gravity", into<&ParticleConfig::gravity>},
    {"startRadius", into<&ParticleConfig::startRadius>},
    {"endRadius", into<&ParticleConfig::endRadius>},
    {"turnRate", into<&ParticleConfig::turnRate>},
};

} // namespace

Result<ParticleConfig> parseParticles(std::string_view xml) {
    const auto root = parsePropertyList(xml);
    if (!root) return root.failure();
    const auto failure = [xml](std::string_view key, std::string_view fault) {
        // Looks for the key together with the angle brackets around it, so that a longer word
        // containing it does not match.
        return failureAt(xml, xml.find(fmt::format(">{}<", key)), fmt::format("\"{}\" {}", key, fault));
    };

    ParticleConfig config;
    // The map is sorted and holds one value per key, so of two bad settings the first in that
    // order is reported.
    for (const auto& [key, value] : *root) {
        const auto* field = std::ranges::find(fields, key, &Field::key);
        if (field == std::end(fields)) return failure(key, "is not a setting");
        if (!field->read(value, config)) return failure(key, "is malformed or out of range");
    }
    if (config.picture.empty()) return failure("picture", "is missing");
    // A rate of 0 means count / life, which would grow without bound as the life nears zero.
    if (config.life.mean < 1e-3f) return failure("life", "is too short");
    if (config.rate < 0) return failure("rate", "is negative");
    return config;
}

} // namespace qv
