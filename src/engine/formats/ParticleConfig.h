#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"

namespace qv {

// How an emitter behaves; docs/assets.md describes the file.
struct ParticleConfig {
    enum class Mode { Gravity, Radius };
    static constexpr float endless = -1;

    // Each particle draws its own value from mean ± variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    std::string picture; // a sprite frame or a picture file
    Blend blend = Blend::Normal;
    Mode mode = Mode::Gravity;
    int count = 30;           // at most this many are alive at once
    float duration = endless; // seconds of emission
    float rate = 0;           // particles a second; 0 means count / life
    Spread life{1, 0};
    Spread startSize{24, 0};
    Spread endSize{24, 0};
    Spread spin;           // degrees a second
    Spread angle{90, 180}; // degrees anticlockwise from the x axis
    Color startColor;
    Color endColor{255, 255, 255, 0};

    // Gravity mode: particles are thrown from around the emitter.
    Vec2 positionVariance;
    Spread speed;
    Vec2 gravity;

    // Radius mode: particles circle the emitter.
    Spread startRadius;
    Spread endRadius;
    Spread turnRate; // degrees a second, anticlockwise
};

Result<ParticleConfig> parseParticles(std::string_view xml);

} // namespace qv
