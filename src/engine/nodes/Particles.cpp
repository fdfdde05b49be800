/*
 * Works out every particle afresh at each drawing from the emitter's seed, the particle's number
 * and the clock. draw finds which numbers have been born and may still be alive, and drawParticle
 * turns a number and an age into a pose and a colour. Starting, stopping and entering the stage
 * only change startTime and emitSeconds, which bound the numbers that are born.
 */
#include "engine/nodes/Particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace qv {
namespace {

// The same draws for the same particle in every frame (the SplitMix64 generator).
class Dice final {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    // The top 24 bits become a factor from -1 up to 1, so a mean of 10 with a variance of 2 gives
    // 8 to 12. Each call moves the state on, so adding or reordering rolls changes all the later
    // ones.
    float roll(ParticleConfig::Spread spread) {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return spread.mean + spread.variance * (static_cast<float>(bits >> 40) / (1 << 23) - 1);
    }

private:
    std::uint64_t state;
};

Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Color blend(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

ParticleConfig configFrom(std::string_view file) {
    const auto config = engine().assets().particles(file);
    return config ? *config : ParticleConfig{};
}

} // namespace

Particles::Particles(ParticleConfig settings) : config(std::move(settings)) {
    if (!config.picture.empty()) frame = engine().assets().picture(config.picture);
    seed = engine().platform().entropy.draw();
    restart();
}

Particles::Particles(std::string_view file) : Particles(configFrom(file)) {}

void Particles::onEnter() {
    // Time spent off stage does not count: emission begins again from particle 0.
    startTime = engine().time();
}

void Particles::stop() {
    // The minimum keeps a late stop from lengthening the emission: with a duration of 3, stopping
    // at 5 leaves 3. Off stage there is no elapsed time to keep, so nothing is emitted until
    // restart.
    emitSeconds = onStage() ? std::min(emitSeconds, static_cast<float>(engine().time() - startTime)) : 0;
}

void Particles::restart() {
    startTime = engine().time();
    emitSeconds = config.duration < 0 ? std::numeric_limits<float>::max() : config.duration;
}

void Particles::draw(DrawList& list, const Paint& paint) {
    if (!frame || config.life.mean <= 0) return;
    // Without a rate of its own, the emitter keeps about `count` particles in the air: 50 that
    // live 2 seconds make 25 a second.
    const double rate = config.rate > 0 ? config.rate : config.count / config.life.mean;
    const double now = engine().time() - startTime;
    // Particle n is born at n / rate. At 25 a second and a time of 0.1, 2.5 rounds up to 3:
    // numbers 0, 1 and 2, born at 0, 0.04 and 0.08. Only the latest `count` of them are tried.
    const double born = std::ceil(std::min<double>(now, emitSeconds) * rate);
    for (double number = std::max(born - config.count, 0.0); number < born; ++number) {
        drawParticle(list, paint, static_cast<unsigned>(std::fmod(number, 1e9)),
                     static_cast<float>(now - number / rate));
    }
}

void Particles::drawParticle(DrawList& list, const Paint& paint, unsigned number, float age) const {
    Dice dice(std::uint64_t{seed} << 32 | number);
    const float life = dice.roll(config.life);
    // This also catches a life rolled as zero or less, so the division below is sound and t stays
    // under 1.
    if (age >= life) return;
    const float t = age / life;
    const auto through = [&](ParticleConfig::Spread start, ParticleConfig::Spread end) {
        const float first = dice.roll(start);
        return std::lerp(first, dice.roll(end), t);
    };

    const float angle = dice.roll(config.angle);
    // Undoes the emitter's movement since the birth: at 100 to the right and an age of 0.5, the
    // particle lies 50 to the left.
    Vec2 place = -trailVelocity * age;
    if (config.mode == ParticleConfig::Mode::Radius) {
        const float radius = through(config.startRadius, config.endRadius);
        place += heading(angle + dice.roll(config.turnRate) * age) * radius;
    } else {
        place.x += dice.roll({0, config.positionVariance.x});
        place.y += dice.roll({0, config.positionVariance.y});
        place += heading(angle) * dice.roll(config.speed) * age + config.gravity * (age * age / 2);
    }

    const float side = std::max(through(config.startSize, config.endSize), 0.f);
    const Vec2 across = heading(-dice.roll(config.spin) * age) * side;
    const Transform pose{across.x, across.y, 0, -across.y, across.x, 0, place.x, place.y, 1};
    const Color color = blend(config.startColor, config.endColor, t);
    const float aspect = frame->size.height / frame->size.width;
    list.picture(*frame, {0, 0, frame->size.width, frame->size.height}, Rect::around({0, 0}, {1, aspect}),
                 {paint.transform * pose, paint.opacity * color.a / 255, color, config.blend});
}

} // namespace qv
